// AsciiText: the byte rules of the system's 8-bit text, one definition each, for every layer.
// Letters, digits and case are ASCII's alone: a byte above 0x7F (a Windows-1252 letter, or part
// of a UTF-8 sequence) is never a letter or a digit and no case change touches it, so text in
// either encoding keeps its bytes. A blank is what the class library's Trim drops: every byte up
// to ' ', the control characters with it. All of it is constexpr, as the colouring and the INI
// reader call it for every byte.
#pragma once

#include <string_view>

constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiLetter(char c) { return IsAsciiUpper(c) || IsAsciiLower(c); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit of either case, -1 for any other byte.
constexpr int HexDigitValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The words the colouring picks out: a letter or an underscore starts one, and letters, digits
// and underscores go on with it.
constexpr bool IsIdentifierStart(char c) { return IsAsciiLetter(c) || c == '_'; }
constexpr bool IsIdentifierByte(char c) { return IsIdentifierStart(c) || IsAsciiDigit(c); }

// a-z to A-Z, and A-Z to a-z; every other byte as it is.
constexpr char UpCase(char c) { return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowCase(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
// The code library's blanks at the end of a line: the bytes above 0x7F count as blanks too, as
// the SCR layout has always trimmed them.
constexpr bool IsBlankOrNonAscii(char c) { return IsBlank(c) || static_cast<unsigned char>(c) >= 0x80; }

// s without the bytes `trimmed` picks (by default the blanks) at its start, its end or both: a
// view into s, no copy.
using ByteRule = bool (*)(char);
constexpr std::string_view TrimmedLeft(std::string_view s, ByteRule trimmed = IsBlank) {
  while (!s.empty() && trimmed(s.front())) s.remove_prefix(1);
  return s;
}
constexpr std::string_view TrimmedRight(std::string_view s, ByteRule trimmed = IsBlank) {
  while (!s.empty() && trimmed(s.back())) s.remove_suffix(1);
  return s;
}
constexpr std::string_view Trimmed(std::string_view s, ByteRule trimmed = IsBlank) {
  return TrimmedLeft(TrimmedRight(s, trimmed), trimmed);
}
