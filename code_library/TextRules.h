// The byte rules the code library applies to its strings: keyword lines and their values. Its
// strings are trimmed at the end with TrimmedRight(text, IsBlankOrNonAscii) and upper-cased with
// UpperCase, both of the run-time layer.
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
