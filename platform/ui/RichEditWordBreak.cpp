// RichEditWordBreak: the character-class table behind the rich edit's word breaks.
#include "ui/RichEditWordBreak.h"

#include <string_view>

TCharClass CharClassOf(unsigned code) {
  if (code == '\n' || code == 0x2028 || code == 0x2029) return TCharClass::LineBreak;
  if (code <= 0x20 || code == 0x7F || code == 0xA0) return TCharClass::Blank;
  if (code < 0x80) {
    static constexpr std::string_view kDelimiters = "!\"&'()*+,-/:;<=>[\\]^`{|}~";
    if (kDelimiters.find(static_cast<char>(code)) != std::string_view::npos) return TCharClass::Delimiter;
  }
  return TCharClass::Word;
}
