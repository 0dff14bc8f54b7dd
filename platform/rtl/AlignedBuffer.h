// A block of bytes that starts at a page boundary, for the reads that bring files in block by
// block: on some processors (AMD's among them) the kernel's copy out of the page cache into a
// destination that is not so aligned costs several times as much as into one that is, and a
// block from the allocator starts just past its header, off the boundary.
#pragma once

#include <cstddef>
#include <memory>

class AlignedBuffer {
public:
  // The alignment of every buffer: the host's page size.
  static std::size_t Alignment();

  // No bytes, for an owner that reads no file.
  AlignedBuffer() = default;
  // `size` bytes, left unfilled: a buffer larger than a small file touches only the pages that
  // are read into. Throws std::bad_alloc when there is no room.
  explicit AlignedBuffer(std::size_t size);

  char* Data() { return m_bytes.get(); }
  const char* Data() const { return m_bytes.get(); }
  std::size_t Size() const { return m_size; }

private:
  struct Release {
    void operator()(char* bytes) const;
  };

  std::unique_ptr<char[], Release> m_bytes;
  std::size_t m_size = 0;
};
