// ReadDestinations: read and pread of this program note their destination, then call the C
// library's own (or the sanitizer's, which stands in front of it).
#include "support/ReadDestinations.h"

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace {

thread_local ReadDestinations* recording = nullptr;

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

ReadDestinations::ReadDestinations() { recording = this; }

ReadDestinations::~ReadDestinations() { recording = nullptr; }

std::vector<std::string> ReadDestinations::NotAlignedTo(std::size_t alignment) const {
  std::vector<std::string> off;
  for (const ReadDestination& read : m_reads) {
    const std::size_t past = read.into % alignment;
    if (past != 0 && read.got > 0)
      off.push_back(std::to_string(past) + " past, " + std::to_string(read.got) + " bytes");
  }
  return off;
}

void ReadDestinations::Note(const void* into, std::size_t asked, long got) {
  // Taken off while noting, so that nothing the note itself may read is noted; the caller still
  // finds the read's errno.
  ReadDestinations* const recorder = recording;
  if (recorder == nullptr) return;
  const int error = errno;
  recording = nullptr;
  recorder->m_reads.push_back({reinterpret_cast<std::uintptr_t>(into), asked, got});
  recording = recorder;
  errno = error;
}

extern "C" ssize_t read(int fd, void* into, size_t size) {
  using Read = ssize_t (*)(int, void*, size_t);
  static const Read next = Next<Read>("read");
  const ssize_t got = next != nullptr ? next(fd, into, size) : ::syscall(SYS_read, fd, into, size);
  ReadDestinations::Note(into, size, got);
  return got;
}

extern "C" ssize_t pread(int fd, void* into, size_t size, off_t offset) {
  using Pread = ssize_t (*)(int, void*, size_t, off_t);
  static const Pread next = Next<Pread>("pread");
  const ssize_t got = next != nullptr ? next(fd, into, size, offset) : ::syscall(SYS_pread64, fd, into, size, offset);
  ReadDestinations::Note(into, size, got);
  return got;
}
