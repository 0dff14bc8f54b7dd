// Search patterns from typed text or hexadecimal digits.
#include "engines/find_compare/FileFindPattern.h"

#include "rtl/AsciiText.h"

namespace {

// For "a" (code 97): 97 less 48 is 49, above 9 so less 7 gives 42, whose low four bits are 10; "A"
// gives 17, then 10, then 10 again.
unsigned DigitValue(char c) {
  unsigned value = static_cast<unsigned char>(c) - static_cast<unsigned char>('0');
  if (value > 9) value -= 7;
  return value & 0x0F;
}

}  // namespace

unsigned char HexPairToByte(char high, char low) {
  return static_cast<unsigned char>((DigitValue(high) << 4) | DigitValue(low));
}

Result<FileFindPattern> FileFindPattern::From(std::string_view text, bool findHex) {
  FileFindPattern pattern;
  // Empty text returns before the hex flag is read, so an empty hex field is a name-only find
  // rather than an uneven count.
  if (text.empty()) return pattern;
  if (!findHex) {
    pattern.bytes = std::string(text);
    return pattern;
  }
  // Both checks cover the whole text before any byte is built: "4A1" is refused as uneven, "4G" as
  // invalid, and "4a1F" becomes the two bytes 0x4A and 0x1F.
  if (text.size() % 2 != 0) return Fail(FailureKind::Refused, "Error: Uneven number of hex characters");
  for (char c : text) {
    if (HexDigitValue(c) < 0) return Fail(FailureKind::Refused, "Error: Invalid hex character");
  }
  std::string bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) bytes += static_cast<char>(HexPairToByte(text[i], text[i + 1]));
  pattern.bytes = std::move(bytes);
  return pattern;
}
