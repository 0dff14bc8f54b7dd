// AnsiString: the system's 8-bit string, and the helpers its code calls by name.
// Positions are 1-based where the system counts from 1 (Pos, SubString, Insert, Delete).
// Case changes fold ASCII letters only, never by the locale.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rtl/AsciiText.h"

using AnsiString = std::string;

// 1-based position of the first occurrence of sub in s, 0 when absent (or sub is empty).
int Pos(std::string_view sub, std::string_view s);
// count characters from 1-based index; out-of-range parts are clipped.
AnsiString SubString(std::string_view s, int index, int count);
inline AnsiString Copy(std::string_view s, int index, int count) { return SubString(s, index, count); }
// Inserts sub before 1-based index (clamped to the ends).
void Insert(std::string_view sub, AnsiString& s, int index);
// Deletes count characters from 1-based index; out-of-range parts are ignored.
void Delete(AnsiString& s, int index, int count);
inline int Length(std::string_view s) { return static_cast<int>(s.size()); }

// Trim drops characters <= ' ' at both ends; TrimLeft and TrimRight at one end.
AnsiString Trim(std::string_view s);
AnsiString TrimLeft(std::string_view s);
AnsiString TrimRight(std::string_view s);

// UpCase or LowCase on every byte.
AnsiString UpperCase(std::string_view s);
AnsiString LowerCase(std::string_view s);
// ASCII-only, case-insensitive comparison: <0, 0 or >0.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// The items as a message names them: "a", "a and b", "a, b and c".
AnsiString ListedInText(const std::vector<AnsiString>& items);

AnsiString IntToStr(long long value);
AnsiString IntToHex(unsigned long long value, int digits);
// Decimal, or hexadecimal with a "0x"/"0X" or "$" prefix; EConvertError
// "'<s>' is not a valid integer value" otherwise.
int StrToInt(std::string_view s);
int StrToIntDef(std::string_view s, int fallback);

// One argument of Format: a signed or unsigned integer, or text.
struct FormatArg {
  enum class Kind { Signed, Unsigned, Text } kind;
  long long signedValue = 0;
  unsigned long long unsignedValue = 0;
  std::string_view text;

  template <class T>
  static FormatArg From(const T& value) {
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      return {Kind::Signed, static_cast<long long>(value), 0, {}};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return {Kind::Unsigned, 0, static_cast<unsigned long long>(value), {}};
    } else {
      return {Kind::Text, 0, 0, std::string_view(value)};
    }
  }
};

AnsiString FormatArgs(std::string_view format, const FormatArg* args, size_t count);

// printf-style formatting for the patterns the system uses: %s %c %d %i %u %x %X with "-" and
// "0" flags, a width, a precision and the "l"/"ll"/"h" sizes, and "%%". A pattern that does not
// fit its argument, or a missing argument, raises EConvertError.
template <class... Args>
AnsiString Format(std::string_view format, const Args&... args) {
  std::array<FormatArg, sizeof...(Args)> packed{FormatArg::From(args)...};
  return FormatArgs(format, packed.data(), packed.size());
}
