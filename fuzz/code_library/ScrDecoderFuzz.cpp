// Arbitrary bytes as an SCR file: the reader either raises Exception or hands out exactly the
// declared number of characters, and it always ends.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "code_library/LZAri.h"
#include "rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    LZAri reader(bytes);
    uint64_t total = 0;
    std::string line;
    for (reader.ReadLine(line); !line.empty(); reader.ReadLine(line)) {
      if (line.find('\n') != std::string::npos && line.back() != '\n') std::abort();
      total += line.size();
    }
    if (total != reader.TextSize() || !reader.AtEnd()) std::abort();
  } catch (const Exception&) {
  }
  return 0;
}
