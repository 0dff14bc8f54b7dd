// One row of the compare report: decimal offset, hexadecimal offset, and the two bytes.
#pragma once

#include <cstdint>
#include <string>

struct FileCompareRow {
  std::string decimalOffset;  // "%lu"
  std::string hexOffset;      // "%Xh"
  std::string first;          // "%0.2X"
  std::string second;         // "%0.2X"

  static FileCompareRow For(uint64_t offset, unsigned char first, unsigned char second);
  // The row after the last one shown when the list was cut at `shown` rows.
  static FileCompareRow CutNote(uint64_t shown);

  bool operator==(const FileCompareRow&) const = default;
};
