// ScrByteSink: where an SCR file's bytes go, a file or a string, written in blocks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class ScrByteSink {
public:
  // Writes to the open file; the file stays the caller's.
  explicit ScrByteSink(std::FILE* file);
  // Appends to the string.
  explicit ScrByteSink(std::string& bytes);
  ScrByteSink(const ScrByteSink&) = delete;
  ScrByteSink& operator=(const ScrByteSink&) = delete;

  void Put(uint8_t byte) {
    m_block.push_back(byte);
    if (m_block.size() >= kBlockSize) Flush();
  }
  void Write(std::string_view bytes);
  // Hands the buffered bytes on; a file that does not take them all raises "Write Error".
  void Flush();

private:
  static constexpr size_t kBlockSize = 64 * 1024;

  std::FILE* m_file = nullptr;
  std::string* m_bytes = nullptr;
  std::vector<uint8_t> m_block;
};
