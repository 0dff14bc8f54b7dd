// The file a started program's output is captured into: made afresh for each run, open for
// the child's stdout and stderr together (one offset, so their lines interleave as written).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

class ProcessCaptureFile {
public:
  // Removes any file of that name and creates a new empty one. A program still running from an
  // earlier run keeps writing into the old, now nameless, file and never into the new one.
  // Returns null and sets `error` when the file cannot be made (its folder is not created).
  static std::unique_ptr<ProcessCaptureFile> Create(std::string_view systemPath, std::error_code& error);

  ~ProcessCaptureFile();
  ProcessCaptureFile(const ProcessCaptureFile&) = delete;
  ProcessCaptureFile& operator=(const ProcessCaptureFile&) = delete;

  // Pass as ProcessOptions::captureFd; stays valid while this object lives.
  int Fd() const { return m_fd; }
  const std::string& HostName() const { return m_hostName; }

private:
  ProcessCaptureFile(int fd, std::string hostName) : m_fd(fd), m_hostName(std::move(hostName)) {}

  int m_fd;
  std::string m_hostName;
};
