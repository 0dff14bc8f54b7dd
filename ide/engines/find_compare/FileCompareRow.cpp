// Formatting of compare report rows. Written digit by digit rather than through printf, whose
// parsing of its format took more time than the compare itself where the files differ often.
#include "engines/find_compare/FileCompareRow.h"

#include <charconv>

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

// "%Xh": upper-case hexadecimal without leading zeros, then "h".
std::string HexOffset(uint64_t offset) {
  char text[24];
  char* end = std::to_chars(text, text + sizeof text, offset, 16).ptr;
  for (char* c = text; c != end; ++c) *c = kHexDigits[*c <= '9' ? *c - '0' : *c - 'a' + 10];
  *end++ = 'h';
  return std::string(text, end);
}

// "%02X"
std::string HexByte(unsigned char value) { return {kHexDigits[value >> 4], kHexDigits[value & 0x0F]}; }

}  // namespace

FileCompareRow FileCompareRow::For(uint64_t offset, unsigned char first, unsigned char second) {
  return {.decimalOffset = std::to_string(offset),
          .hexOffset = HexOffset(offset),
          .first = HexByte(first),
          .second = HexByte(second)};
}

FileCompareRow FileCompareRow::CutNote(uint64_t shown) {
  return {
      .decimalOffset = "List cut after " + std::to_string(shown) + " rows", .hexOffset = "", .first = "", .second = ""};
}
