// What a find searches for, from the "Containing" text and the "Find Hex" box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rtl/Result.h"

// The byte value of two hexadecimal digits, the first giving the high four bits. Each digit's
// code minus that of "0", less 7 more above 9, and its low four bits: "A"-"F" and "a"-"f" both
// give 10 to 15. Callers check the digits first.
unsigned char HexPairToByte(char high, char low);

struct FileFindPattern {
  // The bytes to search for; absent for a name-only find (empty text, hex or not).
  std::optional<std::string> bytes;

  // Text is taken byte for byte (case counts); hex text as consecutive digit pairs. Hex text
  // that is no such pairs is Refused, with the message to show; the find does not start and
  // nothing else changes.
  static Result<FileFindPattern> From(std::string_view text, bool findHex);
};
