// EditorPaint: the typing cases shared by the colouring tests on the in-memory text and on the
// real page editor, and the one-letter names of the colours they expect per character.
#pragma once

#include <string>
#include <vector>

#include "AsmKeywords.h"

// Caret keys typed between characters.
constexpr char kKeyLeft = '\x11';
constexpr char kKeyShiftLeft = '\x12';

// m mnemonic, r register, d directive, k reserved (all bold), c comment (bold), n digit or
// sign (bold), . black and plain, ? anything else.
inline char PaintLetter(TTextAttributes a) {
  if (a == TTextAttributes{PlainColour, fsNone}) return '.';
  if (a.Style != fsBold) return '?';
  switch (a.Color) {
    case MnemonicColour: return 'm';
    case RegisterColour: return 'r';
    case DirectiveColour: return 'd';
    case ReservedColour: return 'k';
    case CommentColour: return 'c';
    case NumberColour: return 'n';
    default: return '?';
  }
}

// The paint letters of every character of a page (the real editor or the in-memory text).
template <typename Page>
std::string PaintOf(const Page& page) {
  std::string paint;
  for (int i = 0; i < page.GetTextLen(); ++i) paint += PaintLetter(page.AttributesAt(i));
  return paint;
}

// Where the expected paint has "_" (line breaks) any attributes pass.
inline std::string MaskedPaint(std::string paint, const std::string& expected) {
  for (size_t i = 0; i < paint.size() && i < expected.size(); ++i)
    if (expected[i] == '_') paint[i] = '_';
  return paint;
}

struct TypingCase {
  const char* name;
  const char* initial;  // text on the page before typing, caret at its end
  bool initialBold;     // the initial text is bold red
  const char* keys;
  const char* text;
  const char* paint;
};

// After every key the lines it changed show what typing them afresh shows: a word is coloured
// once a delimiter follows it, whatever it showed before the key.
// clang-format off
inline const std::vector<TypingCase> kTypingCases = {
    {"mnemonic and blank", "", false, "mov ", "mov ", "mmm."},
    {"register and comma", "", false, "eax,", "eax,", "rrr."},
    {"directive and blank", "", false, "db ", "db ", "dd."},
    {"reserved word", "", false, "StillReserved ", "StillReserved ", "kkkkkkkkkkkkk."},
    {"capitals", "", false, "MOV ", "MOV ", "mmm."},
    {"every delimiter", "", false, "al;", "al;", "rr."},
    {"brackets and colon", "", false, "[esi]:(cx)", "[esi]:(cx)", ".rrr...rr."},
    {"digits and signs", "", false, "1+-x", "1+-x", "nnn."},
    {"register with digit", "", false, "mm0 ", "mm0 ", "rrr."},
    {"digit before the delimiter", "", false, "mm0", "mm0", "..n"},
    {"tab is no delimiter", "", false, "mov\t", "mov\t", "...."},
    {"minus is no delimiter", "", false, "mov-", "mov-", "...n"},
    {"comment to the line end", "", false, "mov eax, 1;x 2,\rmov ", "mov eax, 1;x 2,\nmov ",
     "mmm.rrr..n.cccc_mmm."},
    {"delimiter in a comment", "", false, ";mov ", ";mov ", ".cccc"},
    {"delimiter on an empty page", "", false, " ", " ", "."},
    {"word on the next line only", "", false, "x\rnop ", "x\nnop ", "._mmm."},
    {"backspace after a blank", "", false, "mov \b", "mov", "..."},
    {"backspace on a keyword", "", false, "mov \x11\b", "mo ", "..."},
    {"backspace making a keyword again", "", false, "mov \x11x\b", "mov ", "mmm."},
    {"backspace with a selection", "", false, "mov eax\x12\x12\x12\b", "mov ", "mmm."},
    {"backspace after bold blanks", "eax   ", true, "\b", "eax  ", "rrr.."},
    {"backspace inside a bold word", "movx", true, "\x11\b", "mox", "..."},
    {"digit replaces the selection", "ab", false, "\x12" "1", "a1", ".n"},
};
// clang-format on
