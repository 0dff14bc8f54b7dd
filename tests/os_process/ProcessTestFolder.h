// A fresh folder under /tmp for one test, removed with everything in it afterwards; and small
// file helpers the process tests share.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

class ProcessTestFolder {
public:
  ProcessTestFolder() {
    std::string pattern = "/tmp/orrery_process_XXXXXX";
    m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ProcessTestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  ProcessTestFolder(const ProcessTestFolder&) = delete;
  ProcessTestFolder& operator=(const ProcessTestFolder&) = delete;

  const std::string& Path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
  std::string m_path;
};

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for a detached program to have written its file (it ends with a "folder=" line).
inline std::string WaitForReport(const std::string& path) {
  for (int i = 0; i < 500; ++i) {
    std::string text = ReadWholeFile(path);
    if (text.find("folder=") != std::string::npos && text.back() == '\n') return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ReadWholeFile(path);
}
