// A FIFO put where the program expects a file. Nothing ever writes to it, so a reader that opens
// it waiting for a writer would hang the test; after a grace period a watcher lets such a reader
// go (it opens and closes the writing end) and the test learns that something blocked on it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

class StuckFifo {
public:
  explicit StuckFifo(std::string path, std::chrono::seconds grace = std::chrono::seconds(5)) : m_path(std::move(path)) {
    std::filesystem::remove(m_path);
    m_made = ::mkfifo(m_path.c_str(), 0644) == 0;
    m_watcher = std::thread([this, grace] { Watch(grace); });
  }
  ~StuckFifo() {
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_done = true;
    }
    m_wake.notify_all();
    m_watcher.join();
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
  }
  StuckFifo(const StuckFifo&) = delete;
  StuckFifo& operator=(const StuckFifo&) = delete;

  bool Made() const { return m_made; }
  // Whether a reader was found waiting on the FIFO and had to be let go.
  bool Blocked() const { return m_blocked; }

private:
  void Watch(std::chrono::seconds grace) {
    std::unique_lock<std::mutex> hold(m_lock);
    if (m_wake.wait_for(hold, grace, [this] { return m_done; })) return;
    // From now on, until the test ends, every reader that waits for a writer gets one at once.
    while (!m_wake.wait_for(hold, std::chrono::milliseconds(20), [this] { return m_done; })) {
      int writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer < 0) continue;  // no reader waiting
      m_blocked = true;
      ::close(writer);
    }
  }

  std::string m_path;
  bool m_made = false;
  std::atomic<bool> m_blocked{false};
  std::mutex m_lock;
  std::condition_variable m_wake;
  bool m_done = false;
  std::thread m_watcher;
};
