// ScrByteSink: where an SCR file's bytes go, a string, filled in blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ScrByteSink {
public:
  // Appends to the string.
  explicit ScrByteSink(std::string& bytes);
  ScrByteSink(const ScrByteSink&) = delete;
  ScrByteSink& operator=(const ScrByteSink&) = delete;

  void Put(uint8_t byte) {
    m_block.push_back(byte);
    if (m_block.size() >= kBlockSize) Flush();
  }
  void Write(std::string_view bytes);
  // Hands the buffered bytes on.
  void Flush();

private:
  static constexpr size_t kBlockSize = 64 * 1024;

  std::string* m_bytes;
  std::vector<uint8_t> m_block;
};
