// ScrByteSource: the bytes of an SCR file, read in blocks from a file or straight from memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "rtl/AlignedBuffer.h"

class ScrByteSource {
public:
  // Reads the open file from its current position; the file stays the caller's.
  explicit ScrByteSource(std::FILE* file);
  // Reads bytes the caller keeps alive for as long as the source is used.
  explicit ScrByteSource(std::string_view bytes);
  ScrByteSource(const ScrByteSource&) = delete;
  ScrByteSource& operator=(const ScrByteSource&) = delete;

  // The next byte, or -1 once the bytes are used up (or the file cannot be read any more).
  int Next() {
    if (m_cur == m_end && !Refill()) return -1;
    return *m_cur++;
  }
  // Copies up to count bytes into out and tells how many there were.
  size_t Read(uint8_t* out, size_t count);
  // How many bytes Next and Read have handed out.
  uint64_t Taken() const { return m_takenBefore + static_cast<uint64_t>(m_cur - m_start); }

private:
  bool Refill();

  std::FILE* m_file = nullptr;
  // Read into from a file, on a page boundary, where the kernel copies fastest.
  AlignedBuffer m_block;
  const uint8_t* m_start = nullptr;  // where the bytes in hand begin
  const uint8_t* m_cur = nullptr;
  const uint8_t* m_end = nullptr;
  uint64_t m_takenBefore = 0;  // bytes of the blocks before the one in hand
};
