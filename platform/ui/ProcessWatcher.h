// Watches a started program from the event loop: the windows keep running while it runs, and a
// handler is called once when it has ended. The watcher never kills the program.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "os/Process.h"

class QObject;

class ProcessWatcher {
public:
  // Called once, from the event loop, with the program's exit code. It may destroy the watcher.
  using EndedHandler = std::function<void(int exitCode)>;

  ProcessWatcher(std::unique_ptr<Process> process, EndedHandler onEnded);
  ~ProcessWatcher();
  ProcessWatcher(const ProcessWatcher&) = delete;
  ProcessWatcher& operator=(const ProcessWatcher&) = delete;

  bool Running() const { return !m_ended; }
  Process& Child() { return *m_process; }

private:
  struct DeleteLater {
    void operator()(QObject* object) const;
  };

  void WatchPidFd();
  void PollWithTimer();
  void CheckEnded();

  std::unique_ptr<Process> m_process;
  EndedHandler m_onEnded;
  bool m_ended = false;
  std::unique_ptr<QObject, DeleteLater> m_source;
};

// Watches a started program for a while from the event loop: when it ends within `limit`,
// `onEndedInTime` is called once with its exit code; after that time it is watched no more and
// runs on. Nothing waits, and nothing need be kept: the watch ends itself.
void WatchForAWhile(std::unique_ptr<Process> process, std::chrono::milliseconds limit,
                    ProcessWatcher::EndedHandler onEndedInTime);
