// Reading the end of a growing file.
#include "rtl/FileTail.h"

#include <unistd.h>

#include <cerrno>

#include "rtl/FileContent.h"
#include "rtl/FileFaults.h"
#include "rtl/HostPath.h"

Result<FileTail> ReadFileTail(const AnsiString& fileName, std::size_t maxBytes) {
  const std::string path = HostPath(fileName);
  const Result<OpenedFile> file = OpenRegularFile(path);
  if (!file) return Unexpected(file.error());

  FileTail tail;
  tail.Size = file->size;
  // With a size of 10000 and maxBytes 4096, reading starts at 5904; a file no larger than maxBytes
  // is read from 0.
  std::uint64_t offset = tail.Size > maxBytes ? tail.Size - maxBytes : 0;
  // The size measured at open bounds the read, so bytes appended afterwards are not read.
  tail.Bytes.resize(static_cast<std::size_t>(tail.Size - offset));
  std::size_t filled = 0;
  while (filled < tail.Bytes.size()) {
    ssize_t got = FileStepFails(FileStep::Read, path)
                      ? -1
                      : ::pread(file->handle.Get(), tail.Bytes.data() + filled,
                                FileStepAllowance(FileStep::Read, path, tail.Bytes.size() - filled),
                                static_cast<off_t>(offset + filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FailWithErrno(FailureKind::Unreadable, errno);
    // The file may have been cut short since it was measured, so the loop stops at end of file
    // rather than failing.
    if (got == 0) break;  // cut short since it was measured
    filled += static_cast<std::size_t>(got);
  }
  // Shrinks the buffer to what was actually read when the file was cut short.
  tail.Bytes.resize(filled);
  return tail;
}
