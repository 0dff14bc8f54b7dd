// The byte rules the code library applies to its strings: trimming, upper-casing, keyword lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>

// What a line of the plain text stands for; the codes are the ones the layout defines.
enum LineKind {
  lkText = 0,
  lkFunction = 1,
  lkOwner = 2,
  lkCode = 3,
  lkDescription = 4,
  lkCreator = 5,
  lkUnicode = 6,
  lkAnsicode = 7,
  lkData = 8,
  lkEnd = 999,
};

// Drops trailing bytes 0x00 to 0x20 and 0x80 to 0xFF: both count as blanks here.
std::string_view TrimTrailing(std::string_view text);
// Upper-cases a to z only, never by the locale.
std::string UpperAscii(std::string_view text);
// The keyword a line in hand opens, or lkText for a content line.
LineKind ClassifyLine(std::string_view line);
// The one-word value after the first colon of a keyword line; empty when there is no colon.
std::string FieldValue(std::string_view line);
// A new NUL-terminated copy of text; null for a null text.
std::unique_ptr<char[]> CopyText(const char* text);
std::unique_ptr<char[]> CopyText(std::string_view text);
// The members of the exported classes take char* but never write through it.
inline char* MutableText(const std::string& text) { return const_cast<char*>(text.c_str()); }
inline char* MutableText(const char* text) { return const_cast<char*>(text); }
