// Reading the end of a growing file.
#include "rtl/FileTail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "rtl/HostPath.h"

namespace {

struct ClosedOnExit {
  int fd;
  ~ClosedOnExit() { ::close(fd); }
};

}  // namespace

ReadResult ReadFileTail(const AnsiString& fileName, std::size_t maxBytes, FileTail& tail) {
  tail = FileTail();
  int fd = ::open(HostPath(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Unreadable;
  ClosedOnExit closed{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return ReadResult::Unreadable;

  tail.Size = static_cast<std::uint64_t>(st.st_size);
  std::uint64_t offset = tail.Size > maxBytes ? tail.Size - maxBytes : 0;
  tail.Bytes.resize(static_cast<std::size_t>(tail.Size - offset));
  std::size_t filled = 0;
  while (filled < tail.Bytes.size()) {
    ssize_t got = ::pread(fd, tail.Bytes.data() + filled, tail.Bytes.size() - filled,
                          static_cast<off_t>(offset + filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      tail = FileTail();
      return ReadResult::Unreadable;
    }
    if (got == 0) break;  // cut short since it was measured
    filled += static_cast<std::size_t>(got);
  }
  tail.Bytes.resize(filled);
  return ReadResult::Read;
}
