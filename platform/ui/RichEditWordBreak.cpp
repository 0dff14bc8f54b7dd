// RichEditWordBreak: the character-class table behind the rich edit's word breaks.
#include "ui/RichEditWordBreak.h"

#include <array>
#include <string_view>

namespace {

// Built at compile time: control codes, space and DEL are Blank, every other code is Word, and
// then the listed punctuation is overwritten as Delimiter.
constexpr std::array<TCharClass, 0x80> AsciiClasses() {
  std::array<TCharClass, 0x80> classes{};
  for (unsigned code = 0; code < 0x80; ++code)
    classes[code] = code <= 0x20 || code == 0x7F ? TCharClass::Blank : TCharClass::Word;
  for (char c : std::string_view("!\"&'()*+,-/:;<=>[\\]^`{|}~")) classes[static_cast<unsigned char>(c)] = TCharClass::Delimiter;
  // Set after the first loop, so newline ends up LineBreak although the loop made it Blank as a
  // code below 0x20.
  classes['\n'] = TCharClass::LineBreak;
  return classes;
}

constexpr std::array<TCharClass, 0x80> kAsciiClasses = AsciiClasses();

}  // namespace

TCharClass CharClassOf(unsigned code) {
  if (code < 0x80) return kAsciiClasses[code];
  // Above ASCII only these separators and the no-break space get a class of their own; any other
  // code, punctuation included, counts as Word.
  if (code == 0x2028 || code == 0x2029) return TCharClass::LineBreak;
  if (code == 0xA0) return TCharClass::Blank;
  return TCharClass::Word;
}
