// Any text compressed and decompressed again comes back byte for byte, by tokens and by lines.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "code_library/LZAri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string container = LZAri::Encode(text);

  LZAri byTokens(container);
  std::string decoded;
  uint8_t token[64];
  while (int count = byTokens.DecodeToken(token)) decoded.append(reinterpret_cast<char*>(token), count);
  if (decoded != text) std::abort();

  LZAri byLines(container);
  std::string joined;
  std::string line;
  for (byLines.ReadLine(line); !line.empty(); byLines.ReadLine(line)) joined += line;
  if (joined != text) std::abort();
  return 0;
}
