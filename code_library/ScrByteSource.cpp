// ScrByteSource: block-wise reading of a file, or a view of bytes in memory.
#include "code_library/ScrByteSource.h"

namespace {
constexpr size_t kBlockSize = 64 * 1024;
}

ScrByteSource::ScrByteSource(std::FILE* file) : m_file(file), m_block(kBlockSize) {}

ScrByteSource::ScrByteSource(std::string_view bytes)
    : m_start(reinterpret_cast<const uint8_t*>(bytes.data())), m_cur(m_start), m_end(m_cur + bytes.size()) {}

size_t ScrByteSource::Read(uint8_t* out, size_t count) {
  size_t done = 0;
  while (done < count) {
    int byte = Next();
    if (byte < 0) break;
    out[done++] = static_cast<uint8_t>(byte);
  }
  return done;
}

bool ScrByteSource::Refill() {
  if (m_file == nullptr) return false;
  size_t got = std::fread(m_block.Data(), 1, m_block.Size(), m_file);
  // End of file and a read error look alike here: the old pointers stay as they were, so Next
  // returns -1.
  if (got == 0) return false;
  // The block just used up is counted whole before the pointers move to the new one, so Taken
  // stays right across blocks.
  m_takenBefore += static_cast<uint64_t>(m_end - m_start);
  m_start = reinterpret_cast<const uint8_t*>(m_block.Data());
  m_cur = m_start;
  m_end = m_cur + got;
  return true;
}
