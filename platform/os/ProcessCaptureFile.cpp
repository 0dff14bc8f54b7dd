// Capture files for started programs.
#include "os/ProcessCaptureFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "rtl/HostPath.h"

std::unique_ptr<ProcessCaptureFile> ProcessCaptureFile::Create(std::string_view systemPath, std::error_code& error) {
  error.clear();
  std::string hostName = HostPath(systemPath);
  if (::unlink(hostName.c_str()) != 0 && errno != ENOENT) {
    error = std::error_code(errno, std::generic_category());
    return nullptr;
  }
  int fd = ::open(hostName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::error_code(errno, std::generic_category());
    return nullptr;
  }
  return std::unique_ptr<ProcessCaptureFile>(new ProcessCaptureFile(fd, std::move(hostName)));
}

ProcessCaptureFile::~ProcessCaptureFile() { ::close(m_fd); }
