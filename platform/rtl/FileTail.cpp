// Reading the end of a growing file.
#include "rtl/FileTail.h"

#include <unistd.h>

#include <cerrno>

#include "rtl/FileFaults.h"
#include "rtl/HostPath.h"

ReadResult ReadFileTail(const AnsiString& fileName, std::size_t maxBytes, FileTail& tail) {
  tail = FileTail();
  const std::string path = HostPath(fileName);
  ReadResult result;
  std::uint64_t size = 0;
  const FileHandle file = OpenRegularFile(path, result, size);
  if (!file) return result;

  tail.Size = size;
  std::uint64_t offset = tail.Size > maxBytes ? tail.Size - maxBytes : 0;
  tail.Bytes.resize(static_cast<std::size_t>(tail.Size - offset));
  std::size_t filled = 0;
  while (filled < tail.Bytes.size()) {
    ssize_t got = FileStepFails(FileStep::Read, path)
                      ? -1
                      : ::pread(file.Get(), tail.Bytes.data() + filled, tail.Bytes.size() - filled,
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
