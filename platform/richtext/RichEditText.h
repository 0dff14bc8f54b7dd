// RichEditText: the text, selection and character-format operations of a rich edit, with no
// window behind them, so the keyword colouring can be written (and tested) against them alone.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "rtl/AnsiString.h"
#include "richtext/TextFormat.h"

// No font style at all.
constexpr TFontStyles fsNone = 0;

// A character's colour and style. They are its own (from its file, from the colouring of an
// opened source, or taken over from the text it was typed after), or a colouring: the keyword
// colouring's colour and style, laid over the character's own ones, which stay underneath and
// show again once the colouring is taken off. So the keyword colouring can take back what it
// gave without touching what it did not give.
struct TTextAttributes {
  TColor Color = clBlack;
  TFontStyles Style = fsNone;
  bool Colouring = false;
  friend bool operator==(const TTextAttributes&, const TTextAttributes&) = default;
};

// A stretch of text, from Start up to End (End not included).
struct TTextRange {
  int Start;
  int End;
};

// An edit as the colouring that follows it sees it.
struct TTextEdit {
  enum class TKind {
    TypedKeys,  // keys typed one by one, which the key-press step coloured as they came
    WholeText,  // text put in as a whole (a paste, a replacement) or taken away (a cut, a deletion)
  };
  TKind Kind;
  // Where the edit put its text, in order; a range is empty where it only took text away.
  std::vector<TTextRange> Ranges;
};

// The three word-break queries (see richtext/RichEditWordBreak.h for what a word is).
enum class TWordBreak { MoveWordLeft = 4, MoveWordRight = 5, RightBreak = 7 };

// Positions count characters from 0, one position per line break. Every position and range
// handed in is clamped to the text; nothing here raises for an out-of-range position.
class RichEditText {
public:
  virtual ~RichEditText() = default;

  virtual int GetTextLen() const = 0;
  // The characters from start up to end (end not included), as the page's bytes.
  virtual AnsiString GetTextRange(int start, int end) const = 0;

  virtual int GetSelStart() const = 0;
  virtual int GetSelLength() const = 0;
  // Collapses the selection to a caret at position.
  virtual void SetSelStart(int position) = 0;
  // Extends the selection from SelStart by length characters.
  virtual void SetSelLength(int length) = 0;
  // Replaces the selection with text in the typing attributes; the caret ends after it.
  virtual void SetSelText(const AnsiString& text) = 0;

  virtual int FindWordBreak(TWordBreak code, int position) const = 0;
  virtual int LineFromChar(int position) const = 0;
  // First position of a line, -1 for a line past the end.
  virtual int LineIndex(int line) const = 0;
  // Length of the line holding position, its line break not counted.
  virtual int LineLength(int position) const = 0;
  virtual int LineCount() const = 0;
  // The text of a line, its line break not included.
  virtual AnsiString GetLineText(int line) const {
    int start = LineIndex(line);
    return start < 0 ? AnsiString() : GetTextRange(start, start + LineLength(start));
  }
  // The first position from `from` up to `to` (not included) holding the ASCII character c; -1
  // when none does.
  virtual int FindCharacter(char c, int from, int to) const = 0;
  // Visits every line from first to the last, in order, with its first position, its length
  // (its line break not counted) and its text.
  virtual void ForEachLine(int first,
                           const std::function<void(int start, int length, const AnsiString& text)>& visit) const {
    for (int line = std::max(first, 0), last = LineCount() - 1; line <= last; ++line) {
      int start = LineIndex(line);
      visit(start, LineLength(start), GetLineText(line));
    }
  }

  // Gives the characters from start up to end the attributes, leaving selection and caret
  // where they are: a colouring is laid over their own attributes; own attributes replace
  // theirs and take any colouring off.
  virtual void FormatRange(int start, int end, TTextAttributes attributes) = 0;
  // Takes off the colouring the characters from start up to end carry: each shows its own
  // attributes again. Characters without a colouring stay as they are.
  virtual void TakeColouringOff(int start, int end) = 0;
  struct TFormatRun {
    int Start;
    int End;
    TTextAttributes Attributes;
    // Set, the run takes the colouring off its characters instead (Attributes is not used).
    bool TakesColouringOff = false;
  };
  // FormatRange or TakeColouringOff for each run in turn.
  virtual void FormatRanges(const std::vector<TFormatRun>& runs) {
    for (const TFormatRun& run : runs) {
      if (run.TakesColouringOff)
        TakeColouringOff(run.Start, run.End);
      else
        FormatRange(run.Start, run.End, run.Attributes);
    }
  }
  // The longest stretches from start up to end whose characters carry one colouring, in order,
  // each with its colouring.
  virtual std::vector<TFormatRun> ColouringRuns(int start, int end) const = 0;
  // What the next typed character takes; they follow the text again when the caret moves. A
  // colouring set here is laid over the own attributes the character would take.
  virtual TTextAttributes GetTypingAttributes() const = 0;
  virtual void SetTypingAttributes(TTextAttributes attributes) = 0;

  // Repainting is suspended between the two; pairs nest.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
};

// Suspends a rich edit's repainting for a scope, on every path out of it.
class RichEditUpdateGuard {
public:
  explicit RichEditUpdateGuard(RichEditText& edit) : m_edit(edit) { m_edit.BeginUpdate(); }
  ~RichEditUpdateGuard() { m_edit.EndUpdate(); }
  RichEditUpdateGuard(const RichEditUpdateGuard&) = delete;
  RichEditUpdateGuard& operator=(const RichEditUpdateGuard&) = delete;

private:
  RichEditText& m_edit;
};
