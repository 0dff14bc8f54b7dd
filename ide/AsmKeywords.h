// AsmKeywords: the assembler keyword tables, the four sorted keyword lists each editor window
// builds from them, and the colouring of words as they are typed or inserted into a page.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rtl/TStringList.h"
#include "richtext/RichEditText.h"

extern const char* const EditorFontName;

extern const std::array<const char*, 487> MnemonicWords;
extern const std::array<const char*, 63> RegisterWords;
extern const std::array<const char*, 388> DirectiveWords;
extern const std::array<const char*, 1> ReservedWords;

constexpr TColor ReservedColour = 0x00FF0000;
constexpr TColor RegisterColour = 0x00004080;
constexpr TColor DirectiveColour = 0x0000FFFF;
constexpr TColor MnemonicColour = 0x000000FF;
constexpr TColor CommentColour = 0x00EAB784;
constexpr TColor NumberColour = 0x00008000;
constexpr TColor PlainColour = 0x00000000;

// An editor window's own four lists, sorted by KeywordCompare. The window owns them from its
// creation to its destruction.
struct KeywordLists {
  std::unique_ptr<TStringList> MnemonicList;
  std::unique_ptr<TStringList> RegisterList;
  std::unique_ptr<TStringList> DirectiveList;
  std::unique_ptr<TStringList> ReservedList;
  // Every word of the four lists in upper case with the colour the first list holding it
  // gives, made with the lists: colouring a long page looks words up here.
  std::unordered_map<std::string, TColor> ColourByWord;
  // The length of the longest word of the four lists.
  int LongestWord = 0;
};

void CreateKeywordLists(KeywordLists& window);
void FreeKeywordLists(KeywordLists& window);

// The one comparison keyword lists are sorted and searched by: ASCII a-z folded to A-Z, other
// bytes by value, a prefix before the longer string.
int KeywordCompare(std::string_view a, std::string_view b);
bool FindKeyword(std::string_view word, const TStringList& list);
// The colour of the first list, in the order reserved, register, directive, mnemonic, that
// holds word.
std::optional<TColor> KeywordColour(std::string_view word, const KeywordLists& lists);

// The colouring routines work on one page editor with its window's lists. None of them changes
// the text: they only format it and move the caret. What they give is a colouring, laid over the
// characters' own formatting (RichEditText.h), so that taking it back later shows that
// formatting again; they never take back formatting they did not give.
bool InComment(const RichEditText& editor);
// The word that ends at position: from the word-left break (never before the start of its
// line) up to position.
AnsiString WordAtPosition(const RichEditText& editor, int position);
void ColorWordBeforeCaret(RichEditText& editor, const KeywordLists& lists);
void RecolorWordAtCaret(RichEditText& editor, const KeywordLists& lists);
void ColorRange(RichEditText& editor, int start, int end, TColor colour, TFontStyles style);
void ResetWordFormat(RichEditText& editor, int start, int end);
void ColorCommentToLineEnd(RichEditText& editor, int position, TColor colour);
void ColorLine(RichEditText& editor, const KeywordLists& lists, int line);

// The key-press step, run before the control inserts or deletes anything: colours what the
// key finishes and inserts digits, signs and semicolons itself. Key comes back as 0 when the
// control must not insert it.
void ColourKeyPress(RichEditText& editor, const KeywordLists& lists, char& key);

// After an edit, on the lines it changed: a colouring that typing the line afresh would no
// longer give is taken off (a keyword colour whose word changed or lost the delimiter after it,
// a comment colour whose semicolon went), and text put in whole (a paste, a replacement) takes
// the colourings typing it afresh gives it: its own characters, a keyword word it finishes or
// changes, the comment after a semicolon it brings. Everything else keeps its look: formatting
// from the page's file or from the colouring of an opened source, and colourings that typing
// still gives. Typed keys gain nothing here: the key-press step coloured them as they came.
void ColourEditedLines(RichEditText& editor, const KeywordLists& lists, const TTextEdit& edit);

// Inserts lines at the caret (each followed by a line break; a first line containing "extrn"
// drops the first two lines), colours every line from the caret's line to the end of the page
// and leaves the caret at the end. Nothing happens when no line is left to insert.
void InsertColouredLines(RichEditText& editor, const KeywordLists& lists, TStringList& lines);
