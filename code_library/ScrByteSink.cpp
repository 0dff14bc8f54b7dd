// ScrByteSink: buffered output to a file or a string.
#include "code_library/ScrByteSink.h"

#include "rtl/Exception.h"

ScrByteSink::ScrByteSink(std::FILE* file) : m_file(file) { m_block.reserve(kBlockSize); }

ScrByteSink::ScrByteSink(std::string& bytes) : m_bytes(&bytes) { m_block.reserve(kBlockSize); }

void ScrByteSink::Write(std::string_view bytes) {
  for (char c : bytes) Put(static_cast<uint8_t>(c));
}

void ScrByteSink::Flush() {
  if (m_block.empty()) return;
  if (m_file) {
    if (std::fwrite(m_block.data(), 1, m_block.size(), m_file) != m_block.size()) {
      throw Exception("Write Error");
    }
  } else {
    m_bytes->append(reinterpret_cast<const char*>(m_block.data()), m_block.size());
  }
  m_block.clear();
}
