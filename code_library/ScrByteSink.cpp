// ScrByteSink: buffered output to a string.
#include "code_library/ScrByteSink.h"

ScrByteSink::ScrByteSink(std::string& bytes) : m_bytes(&bytes) { m_block.reserve(kBlockSize); }

void ScrByteSink::Write(std::string_view bytes) {
  for (char c : bytes) Put(static_cast<uint8_t>(c));
}

// Bytes still in the block stay out of the string until this runs; Put calls it by itself only
// once 65536 bytes have gathered.
void ScrByteSink::Flush() {
  m_bytes->append(reinterpret_cast<const char*>(m_block.data()), m_block.size());
  m_block.clear();
}
