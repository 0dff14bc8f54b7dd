// Formatting of compare report rows.
#include "engines/find_compare/FileCompareRow.h"

#include <cinttypes>
#include <cstdio>

namespace {

std::string HexOffset(uint64_t offset) {
  char text[24];
  std::snprintf(text, sizeof text, "%" PRIX64 "h", offset);
  return text;
}

std::string HexByte(unsigned char value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

}  // namespace

FileCompareRow FileCompareRow::For(uint64_t offset, unsigned char first, unsigned char second) {
  return {std::to_string(offset), HexOffset(offset), HexByte(first), HexByte(second)};
}

FileCompareRow FileCompareRow::CutNote(uint64_t shown) {
  return {"List cut after " + std::to_string(shown) + " rows", "", "", ""};
}
