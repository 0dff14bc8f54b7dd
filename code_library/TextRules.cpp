// The byte rules for trimming, upper-casing and recognising keyword lines.
#include "code_library/TextRules.h"

#include <cstring>

namespace {

bool IsTrailingBlank(unsigned char c) { return c <= 0x20 || c >= 0x80; }

bool IsWordByte(unsigned char c) { return c != ':' && c >= 0x20 && c < 0x80; }

bool IsValueByte(unsigned char c) { return c >= 0x21 && c <= 0x7F; }

struct Keyword {
  std::string_view word;
  LineKind kind;
};

constexpr Keyword kKeywords[] = {
    {"FUNCTION", lkFunction}, {"OWNER", lkOwner},       {"CODE", lkCode},
    {"DESCRIPTION", lkDescription}, {"CREATOR", lkCreator}, {"UNICODE", lkUnicode},
    {"ANSICODE", lkAnsicode}, {"DATA", lkData},         {"END", lkEnd},
};

}  // namespace

std::string_view TrimTrailing(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsTrailingBlank(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(0, end);
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

LineKind ClassifyLine(std::string_view line) {
  if (line.size() < 2 || line[0] != '/' || line[1] != '/') return lkText;
  size_t at = 2;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  size_t end = at;
  while (end < line.size() && IsWordByte(static_cast<unsigned char>(line[end]))) ++end;
  std::string word = UpperAscii(TrimTrailing(line.substr(at, end - at)));
  for (const Keyword& keyword : kKeywords) {
    if (word == keyword.word) return keyword.kind;
  }
  return lkText;
}

std::string FieldValue(std::string_view line) {
  size_t at = line.find(':');
  if (at == std::string_view::npos) return {};
  ++at;
  while (at < line.size()) {
    unsigned char c = static_cast<unsigned char>(line[at]);
    if (!((c >= 0x01 && c <= 0x20) || c >= 0x80)) break;
    ++at;
  }
  size_t end = at;
  while (end < line.size() && IsValueByte(static_cast<unsigned char>(line[end]))) ++end;
  return std::string(line.substr(at, end - at));
}

std::unique_ptr<char[]> CopyText(const char* text) {
  if (text == nullptr) return nullptr;
  return CopyText(std::string_view(text));
}

std::unique_ptr<char[]> CopyText(std::string_view text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(copy.get(), text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}
