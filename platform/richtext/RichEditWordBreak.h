// RichEditWordBreak: what a word is in the rich edit, one table of character classes behind the
// three word-break queries (move word left, right break, move word right).
#pragma once

#include <algorithm>
#include <array>

#include "richtext/RichEditText.h"

// Every character belongs to one class:
//   LineBreak  the line break (a word of its own, one character long)
//   Blank      space, tab and the other control characters, DEL, no-break space
//   Delimiter  ASCII punctuation ! " & ' ( ) * + , - / : ; < = > [ \ ] ^ ` { | } ~
//   Word       letters, digits, _ % . ? @ $ # and every character above ASCII
// The punctuation counted as word characters is what assembler names are made of (".data?",
// "@@", "??date", "%out", "far_bss"). A word is a run of one class other than Blank together
// with the blanks after it; blanks never reach across a line break.
enum class TCharClass { LineBreak, Blank, Delimiter, Word };

// The classes of the ASCII characters, by code.
extern const std::array<TCharClass, 0x80> kAsciiCharClasses;

// Inline: the colouring asks for the class of every character it scans.
inline TCharClass CharClassOf(unsigned code) {
  if (code < 0x80) return kAsciiCharClasses[code];
  if (code == 0x2028 || code == 0x2029) return TCharClass::LineBreak;
  if (code == 0xA0) return TCharClass::Blank;
  return TCharClass::Word;
}

// The queries over a text of `length` characters whose classes `classAt(i)` gives:
//   MoveWordLeft   the start of the word before position (position itself at 0)
//   RightBreak     the end of the run at position, blanks first skipped up to a line break
//   MoveWordRight  the start of the next word: past the run at position and its blanks
// Positions are clamped to 0..length, so every answer lies in 0..length.
template <typename ClassAt>
int FindWordBreakIn(TWordBreak code, int position, int length, ClassAt classAt) {
  int p = std::clamp(position, 0, std::max(length, 0));
  switch (code) {
    case TWordBreak::MoveWordLeft: {
      int i = p;
      while (i > 0 && classAt(i - 1) == TCharClass::Blank) --i;
      if (i == 0) return 0;
      TCharClass c = classAt(i - 1);
      if (c == TCharClass::LineBreak) return i == p ? i - 1 : i;
      while (i > 0 && classAt(i - 1) == c) --i;
      return i;
    }
    case TWordBreak::RightBreak: {
      if (p >= length) return length;
      if (classAt(p) == TCharClass::LineBreak) return p + 1;
      int i = p;
      while (i < length && classAt(i) == TCharClass::Blank) ++i;
      if (i >= length || classAt(i) == TCharClass::LineBreak) return i;
      TCharClass c = classAt(i);
      while (i < length && classAt(i) == c) ++i;
      return i;
    }
    case TWordBreak::MoveWordRight: {
      if (p >= length) return length;
      TCharClass c = classAt(p);
      if (c == TCharClass::LineBreak) return p + 1;
      int i = p;
      if (c != TCharClass::Blank)
        while (i < length && classAt(i) == c) ++i;
      while (i < length && classAt(i) == TCharClass::Blank) ++i;
      return i;
    }
  }
  return p;
}
