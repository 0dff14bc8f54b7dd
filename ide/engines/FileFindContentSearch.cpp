// Block-wise pattern search with carry-over.
#include "engines/FileFindContentSearch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A read interrupted by a signal is retried. Any other error, and end of file, is returned as it
// comes.
ssize_t ReadSome(int fd, char* into, size_t size) {
  ssize_t n;
  while ((n = ::read(fd, into, size)) < 0 && errno == EINTR) {
  }
  return n;
}

}  // namespace

FileFindContentSearch::FileFindContentSearch(std::string pattern, size_t blockSize)
    : m_pattern(std::move(pattern)), m_blockSize(blockSize == 0 ? 1 : blockSize) {
  // The buffer holds one block plus the pattern's length less one bytes carried over from the
  // previous block, so a match split across two reads is still found.
  m_buffer.resize(m_pattern.size() - 1 + m_blockSize);
}

FileFindContentSearch::Result FileFindContentSearch::Search(int fd, const std::function<void(uint64_t)>& onMatch,
                                                            FileFindPacer& pacer) {
  const size_t length = m_pattern.size();
  char* const buffer = m_buffer.data();
  uint64_t bufferStart = 0;  // file offset of buffer[0]
  uint64_t resumeAt = 0;     // no match may start before this offset (the end of the last one)
  size_t filled = 0;
  while (true) {
    const ssize_t got = ReadSome(fd, buffer + filled, m_blockSize);
    if (got < 0) return Result::ReadError;
    if (got == 0) return Result::Completed;
    filled += static_cast<size_t>(got);

    // Bytes inside the previous match are skipped, so matches never overlap: "aa" in "aaaa" is
    // reported at 0 and 2, not at 1.
    size_t from = resumeAt > bufferStart ? static_cast<size_t>(resumeAt - bufferStart) : 0;
    while (from + length <= filled) {
      const void* hit = ::memmem(buffer + from, filled - from, m_pattern.data(), length);
      if (!hit) break;
      const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - buffer);
      onMatch(bufferStart + at);
      from = at + length;
      resumeAt = bufferStart + from;
      pacer.Tick();
    }

    // Keeps the last length-1 bytes, or all of them when fewer were filled. These bytes cannot
    // hold a whole match that was not already found, but they may begin one. With a 3-byte pattern
    // and 10 bytes filled, bytes 8 and 9 move to the front and bufferStart advances by 8.
    const size_t keep = filled < length - 1 ? filled : length - 1;
    std::memmove(buffer, buffer + filled - keep, keep);
    bufferStart += filled - keep;
    filled = keep;
    pacer.Tick();
  }
}
