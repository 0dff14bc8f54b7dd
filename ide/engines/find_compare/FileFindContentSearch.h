// Searches one open file for a byte pattern: read in large blocks, the last pattern-length-minus-
// one bytes of each block carried into the next so that a match across a block edge is found.
// Every block is read to a page boundary (where the kernel copies fastest) and the carried bytes
// are copied in front of it.
// Matches never overlap: after a match the search goes on after its last byte, so "aa" in
// "aaaa" is found at 0 and 2. A match that would run past the end of the file is no match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engines/find_compare/LongWorkPacer.h"
#include "rtl/AlignedBuffer.h"
#include "rtl/Result.h"

class FileFindContentSearch {
public:
  static constexpr size_t kDefaultBlockSize = size_t{1} << 20;

  // `pattern` is not empty; `blockSize` (at least 1) is how much is read at a time.
  explicit FileFindContentSearch(std::string pattern, size_t blockSize = kDefaultBlockSize);

  // Reads `fd` from its current position to its end and calls `onMatch` with the file offset of
  // each match's first byte, in order. Ticks `pacer` between blocks and matches, and ends with
  // Stopped as soon as it hears the stop there. When `size` is given (the file's size from
  // fstat), the search ends once that many bytes were read, without the read that would only
  // find the end. A read that fails ends the search as Unreadable. `hostPath` names the file for
  // the file layer's failure seam.
  Result<WorkEnd> Search(int fd, const std::function<void(uint64_t offset)>& onMatch, LongWorkPacer& pacer,
                         std::optional<uint64_t> size = std::nullopt, const std::string& hostPath = {});

private:
  std::string m_pattern;
  size_t m_blockSize;
  // Room for the carried bytes, whole pages, so that the block after it starts on a page.
  size_t m_carryRoom;
  AlignedBuffer m_buffer;
};
