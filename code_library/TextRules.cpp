// Recognising the keyword lines of the plain text and reading their values.
#include "code_library/TextRules.h"

#include <cstring>

#include "rtl/AnsiString.h"

namespace {

// Blanks count as word bytes and are trimmed later, but a colon or a control or non-ASCII byte
// ends the keyword.
bool IsWordByte(unsigned char c) { return c != ':' && c >= 0x20 && c < 0x80; }

// The value stops at its first blank. "// Owner: ab cd" gives "ab".
bool IsValueByte(unsigned char c) { return c >= 0x21 && c <= 0x7F; }

// What stands between a keyword's colon and its value; a NUL is no gap but ends the value.
bool IsFieldGap(char c) { return c != '\0' && IsBlankOrNonAscii(c); }

struct Keyword {
  std::string_view word;
  LineKind kind;
};

constexpr Keyword kKeywords[] = {
    {"FUNCTION", lkFunction},       {"OWNER", lkOwner},     {"CODE", lkCode},
    {"DESCRIPTION", lkDescription}, {"CREATOR", lkCreator}, {"UNICODE", lkUnicode},
    {"ANSICODE", lkAnsicode},       {"DATA", lkData},       {"END", lkEnd},
};

}  // namespace

LineKind ClassifyLine(std::string_view line) {
  // The two slashes must open the line, with no blanks before them.
  if (line.size() < 2 || line[0] != '/' || line[1] != '/') return lkText;
  size_t at = 2;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  size_t end = at;
  while (end < line.size() && IsWordByte(static_cast<unsigned char>(line[end]))) ++end;
  // Case is ignored: "// function: x" gives lkFunction.
  std::string word = UpperCase(TrimmedRight(line.substr(at, end - at), IsBlankOrNonAscii));
  for (const Keyword& keyword : kKeywords) {
    if (word == keyword.word) return keyword.kind;
  }
  return lkText;
}

std::string FieldValue(std::string_view line) {
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  // Blanks and non-ASCII bytes between the colon and the value are skipped.
  std::string_view value = TrimmedLeft(line.substr(colon + 1), IsFieldGap);
  size_t end = 0;
  while (end < value.size() && IsValueByte(static_cast<unsigned char>(value[end]))) ++end;
  return std::string(value.substr(0, end));
}

std::unique_ptr<char[]> CopyText(const char* text) {
  // A null text gives null, while an empty text gives a one-byte copy holding only its NUL.
  if (text == nullptr) return nullptr;
  return CopyText(std::string_view(text));
}

std::unique_ptr<char[]> CopyText(std::string_view text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(copy.get(), text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}
