// RichEditWordBreak: the character-class table behind the rich edit's word breaks.
#include "richtext/RichEditWordBreak.h"

#include <string_view>

namespace {

constexpr std::array<TCharClass, 0x80> AsciiClasses() {
  std::array<TCharClass, 0x80> classes{};
  // Codes up to space, and DEL, start as Blank and the rest as Word; the punctuation list and then
  // the line break overwrite those first classes.
  for (unsigned code = 0; code < 0x80; ++code)
    classes[code] = code <= 0x20 || code == 0x7F ? TCharClass::Blank : TCharClass::Word;
  for (char c : std::string_view("!\"&'()*+,-/:;<=>[\\]^`{|}~"))
    classes[static_cast<unsigned char>(c)] = TCharClass::Delimiter;
  classes['\n'] = TCharClass::LineBreak;
  return classes;
}

}  // namespace

// Computed at compile time, so lookups never meet an uninitialised table.
constexpr std::array<TCharClass, 0x80> kAsciiCharClasses = AsciiClasses();
