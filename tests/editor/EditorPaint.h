// EditorPaint: the typing cases shared by the colouring tests on the in-memory text and on the
// real page editor, and the one-letter names of the colours they expect per character.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AsmKeywords.h"

// Caret keys typed between characters.
constexpr char kKeyLeft = '\x11';
constexpr char kKeyShiftLeft = '\x12';

// The colourings typing gives, all bold: m mnemonic, r register, d directive, k reserved,
// c comment, n digit or sign. The same letter in capitals: the same colour and style as a
// character's own (from its file, say). B bold and I italic of a character's own (as the
// colouring of an opened source gives them), . black and plain, ? anything else.
inline char PaintLetter(TTextAttributes a) {
  if (a == TTextAttributes{PlainColour, fsNone}) return '.';
  if (!a.Colouring && a.Color == PlainColour) return a.Style == fsBold ? 'B' : a.Style == fsItalic ? 'I' : '?';
  if (a.Style != fsBold) return '?';
  char letter = '?';
  switch (a.Color) {
    case MnemonicColour: letter = 'm'; break;
    case RegisterColour: letter = 'r'; break;
    case DirectiveColour: letter = 'd'; break;
    case ReservedColour: letter = 'k'; break;
    case CommentColour: letter = 'c'; break;
    case NumberColour: letter = 'n'; break;
    default: return '?';
  }
  return a.Colouring ? letter : static_cast<char>(letter - 'a' + 'A');
}

// The paint letters of every character of a page (the real editor or the in-memory text).
template <typename Page>
std::string PaintOf(const Page& page) {
  std::string paint;
  for (int i = 0; i < page.GetTextLen(); ++i) paint += PaintLetter(page.AttributesAt(i));
  return paint;
}

// The attributes a paint letter stands for ("_" and "." plain).
inline TTextAttributes AttributesOfLetter(char letter) {
  if (letter == 'B') return {PlainColour, fsBold};
  if (letter == 'I') return {PlainColour, fsItalic};
  const bool colouring = letter >= 'a' && letter <= 'z';
  const char lower = colouring ? letter : static_cast<char>(letter - 'A' + 'a');
  const std::pair<char, TColor> colours[] = {{'m', MnemonicColour}, {'r', RegisterColour}, {'d', DirectiveColour},
                                             {'k', ReservedColour}, {'c', CommentColour},  {'n', NumberColour}};
  for (const auto& [l, colour] : colours)
    if (l == lower) return {colour, fsBold, colouring};
  return {PlainColour, fsNone};
}

// Gives each character of a page (the real editor or the in-memory text) the attributes of its
// letter, as its own or as a colouring over plain text.
template <typename Page>
void PaintPage(Page& page, std::string_view letters) {
  for (size_t i = 0, next = 0; i < letters.size(); i = next) {
    while (next < letters.size() && letters[next] == letters[i]) ++next;
    page.FormatRange(static_cast<int>(i), static_cast<int>(next), AttributesOfLetter(letters[i]));
  }
}

// Where the expected paint has "_" (line breaks) any attributes pass.
inline std::string MaskedPaint(std::string paint, const std::string& expected) {
  for (size_t i = 0; i < paint.size() && i < expected.size(); ++i)
    if (expected[i] == '_') paint[i] = '_';
  return paint;
}

// How the text on the page before typing looks.
enum class Initial {
  Plain,
  Coloured,  // the mnemonic colouring typing gives, bold red
  Own,       // bold red of its own, as from its file
};

// The attributes the initial text is given.
inline TTextAttributes InitialAttributes(Initial look) {
  return {look == Initial::Plain ? PlainColour : MnemonicColour, look == Initial::Plain ? fsNone : fsBold,
          look == Initial::Coloured};
}

struct TypingCase {
  const char* name;
  const char* initial;  // text on the page before typing, caret at its end
  Initial look;
  const char* keys;
  const char* text;
  const char* paint;
};

// After every key: a word is coloured once a delimiter is typed after it; a colouring typing
// gave and would no longer give is taken off, so the characters show their own look again;
// what typing did not colour keeps its look.
// clang-format off
inline const std::vector<TypingCase> kTypingCases = {
    {"mnemonic and blank", "", Initial::Plain, "mov ", "mov ", "mmm."},
    {"register and comma", "", Initial::Plain, "eax,", "eax,", "rrr."},
    {"directive and blank", "", Initial::Plain, "db ", "db ", "dd."},
    {"reserved word", "", Initial::Plain, "StillReserved ", "StillReserved ", "kkkkkkkkkkkkk."},
    {"capitals", "", Initial::Plain, "MOV ", "MOV ", "mmm."},
    {"every delimiter", "", Initial::Plain, "al;", "al;", "rr."},
    {"brackets and colon", "", Initial::Plain, "[esi]:(cx)", "[esi]:(cx)", ".rrr...rr."},
    {"digits and signs", "", Initial::Plain, "1+-x", "1+-x", "nnn."},
    {"register with digit", "", Initial::Plain, "mm0 ", "mm0 ", "rrr."},
    {"digit before the delimiter", "", Initial::Plain, "mm0", "mm0", "..n"},
    {"tab is no delimiter", "", Initial::Plain, "mov\t", "mov\t", "...."},
    {"minus is no delimiter", "", Initial::Plain, "mov-", "mov-", "...n"},
    {"comment to the line end", "", Initial::Plain, "mov eax, 1;x 2,\rmov ", "mov eax, 1;x 2,\nmov ",
     "mmm.rrr..n.cccc_mmm."},
    {"delimiter in a comment", "", Initial::Plain, ";mov ", ";mov ", ".cccc"},
    {"delimiter on an empty page", "", Initial::Plain, " ", " ", "."},
    {"word on the next line only", "", Initial::Plain, "x\rnop ", "x\nnop ", "._mmm."},
    {"no delimiter typed at the end of a line above another", "", Initial::Plain,
     "nop\rret\x11\x11\x11\x11 mov", "nop mov\nret", "mmm...._..."},
    {"a delimiter typed at the end of a line above another", "", Initial::Plain,
     "nop\rret\x11\x11\x11\x11 mov ", "nop mov \nret", "mmm.mmm._..."},
    {"backspace after a blank", "", Initial::Plain, "mov \b", "mov", "..."},
    {"backspace on a keyword", "", Initial::Plain, "mov \x11\b", "mo ", "..."},
    {"a letter typed onto a keyword", "", Initial::Plain, "mov \x11" "e", "move ", "....."},
    {"backspace making a keyword again", "", Initial::Plain, "mov \x11x\b", "mov ", "...."},
    {"backspace with a selection", "", Initial::Plain, "mov eax\x12\x12\x12\b", "mov ", "mmm."},
    {"backspace taking a comment's semicolon", "", Initial::Plain, "x;ab\x11\x11\b", "xab", "..."},
    {"typing on after a comment's semicolon went", "", Initial::Plain, "x;ab\x11\x11\bz", "xzab", "...."},
    {"backspace after coloured blanks", "eax   ", Initial::Coloured, "\b", "eax  ", "....."},
    {"backspace inside a coloured word", "movx", Initial::Coloured, "\x11\b", "mox", "..."},
    {"backspace inside a bold word of its own", "movx", Initial::Own, "\x11\b", "mox", "MMM"},
    {"a letter typed after a bold word of its own", "mov", Initial::Own, "e", "move", "MMMM"},
    {"a delimiter typed after a bold word of its own", "mov", Initial::Own, " ", "mov ", "mmm."},
    {"a comment over text of its own taken back", "mov eax", Initial::Own, "\x11\x11\x11;\b", "mov eax",
     "MMMMMMM"},
    {"digit replaces the selection", "ab", Initial::Plain, "\x12" "1", "a1", ".n"},
};
// clang-format on
