// FakeRichText: an in-memory rich edit text for the colouring tests.
#include "FakeRichText.h"

#include <algorithm>

#include "AsmKeywords.h"
#include "richtext/RichEditWordBreak.h"

namespace {

// Turns each "\r\n" pair and each lone "\r" into a single "\n" and keeps every other byte, so
// "a\r\nb\rc" becomes "a\nb\nc" (5 characters); the line methods below count only '\n' and rely on
// this.
AnsiString NormaliseLineBreaks(std::string_view text) {
  AnsiString out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // Skipping the LF that follows a CR makes the pair one break rather than two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// m_looks starts with one default Look per normalised character; every edit below keeps it exactly
// as long as m_text.
FakeRichText::FakeRichText(AnsiString text) : m_text(NormaliseLineBreaks(text)), m_looks(m_text.size()) {}

// A colouring is laid over the character's own attributes; any other attributes replace the own
// ones and drop the colouring so that they show.
void FakeRichText::Look::Give(TTextAttributes attributes) {
  if (attributes.Colouring) {
    Colouring = attributes;
  } else {
    Own = attributes;
    Colouring.reset();
  }
}

// Keeps a position within 0 to the text length; with 10 characters, -3 becomes 0 and 12 becomes
// 10.
int FakeRichText::Clamp(int position) const { return std::clamp(position, 0, GetTextLen()); }

AnsiString FakeRichText::GetTextRange(int start, int end) const {
  start = Clamp(start);
  end = Clamp(end);
  if (start >= end) return {};
  // Counts only characters actually handed out after clamping; an empty or reversed range adds
  // nothing.
  CharactersRead += end - start;
  return m_text.substr(start, end - start);
}

// Any caret move drops the typing look set by SetTypingAttributes.
void FakeRichText::SetSelStart(int position) {
  m_anchor = m_caret = Clamp(position);
  m_typing.reset();
}

// A negative length puts the caret left of the anchor; GetSelStart still returns the lower end.
void FakeRichText::SetSelLength(int length) {
  m_anchor = GetSelStart();
  m_caret = Clamp(m_anchor + length);
  m_typing.reset();
}

void FakeRichText::SetSelText(const AnsiString& text) {
  // Taken before the erase, because the erase changes which characters lie beside the caret.
  const Look typing = TypingLook();
  int start = GetSelStart();
  m_text.erase(start, GetSelLength());
  // GetSelLength still reads the old anchor and caret here; they are only moved at the end.
  m_looks.erase(m_looks.begin() + start, m_looks.begin() + start + GetSelLength());
  AnsiString inserted = NormaliseLineBreaks(text);
  m_text.insert(start, inserted);
  // Every inserted character takes the same look, and m_typing is left as it was.
  m_looks.insert(m_looks.begin() + start, inserted.size(), typing);
  m_anchor = m_caret = start + Length(inserted);
}

int FakeRichText::FindWordBreak(TWordBreak code, int position) const {
  // The cast to unsigned char keeps bytes above 127 from reaching CharClassOf as negative values.
  return FindWordBreakIn(code, position, GetTextLen(),
                         [this](int i) { return CharClassOf(static_cast<unsigned char>(m_text[i])); });
}

int FakeRichText::LineFromChar(int position) const {
  position = Clamp(position);
  return static_cast<int>(std::count(m_text.begin(), m_text.begin() + position, '\n'));
}

int FakeRichText::LineIndex(int line) const {
  if (line < 0) return -1;
  int start = 0;
  for (int i = 0; i < line; ++i) {
    size_t lf = m_text.find('\n', start);
    if (lf == AnsiString::npos) return -1;
    start = static_cast<int>(lf) + 1;
  }
  return start;
}

// For "ab\ncd" at position 4 the line starts at 3 and has no '\n' after it, so the length is 5 - 3
// = 2; the break itself is never counted.
int FakeRichText::LineLength(int position) const {
  int start = LineIndex(LineFromChar(position));
  size_t lf = m_text.find('\n', start);
  return (lf == AnsiString::npos ? GetTextLen() : static_cast<int>(lf)) - start;
}

// One line more than there are breaks, so empty text has 1 line.
int FakeRichText::LineCount() const { return LineFromChar(GetTextLen()) + 1; }

int FakeRichText::FindCharacter(char c, int from, int to) const {
  from = Clamp(from);
  to = Clamp(to);
  // Searches only the clamped range [from, to); the result is a position in the whole text, or -1
  // when the character is not found or the range is empty.
  const size_t at = from < to ? std::string_view(m_text).substr(from, to - from).find(c) : std::string_view::npos;
  return at == std::string_view::npos ? -1 : from + static_cast<int>(at);
}

void FakeRichText::FormatRange(int start, int end, TTextAttributes attributes) {
  for (int i = Clamp(start); i < Clamp(end); ++i) m_looks[i].Give(attributes);
}

void FakeRichText::TakeColouringOff(int start, int end) {
  // Own attributes are untouched, so each character shows them again.
  for (int i = Clamp(start); i < Clamp(end); ++i) m_looks[i].Colouring.reset();
}

std::vector<RichEditText::TFormatRun> FakeRichText::ColouringRuns(int start, int end) const {
  std::vector<TFormatRun> runs;
  for (int i = Clamp(start); i < Clamp(end); ++i) {
    const std::optional<TTextAttributes>& colouring = m_looks[i].Colouring;
    if (!colouring) continue;
    // Adjacent characters with equal colourings extend one run, and uncoloured characters split
    // runs: red at 2, 3 and 5 gives {2,4} and {5,6}.
    if (!runs.empty() && runs.back().End == i && runs.back().Attributes == *colouring)
      ++runs.back().End;
    else
      runs.push_back({i, i + 1, *colouring});
  }
  return runs;
}

FakeRichText::Look FakeRichText::TypingLook() const {
  // A typing look set by SetTypingAttributes wins until the caret moves.
  if (m_typing) return *m_typing;
  int caret = m_caret;
  // As the widget does: at the start of a non-empty line the caret takes the next character's
  // look, elsewhere the previous one's.
  bool lineStart = caret == 0 || m_text[caret - 1] == '\n';
  // In "ab\ncd" a caret at 3 takes the look of 'c', and a caret at 5 takes the look of 'd'; on an
  // empty line it takes the look of the break before it, and empty text yields a default Look.
  if (lineStart && caret < GetTextLen() && m_text[caret] != '\n') return m_looks[caret];
  if (caret > 0) return m_looks[caret - 1];
  return {};
}

TTextAttributes FakeRichText::GetTypingAttributes() const { return TypingLook().Shown(); }

void FakeRichText::SetTypingAttributes(TTextAttributes attributes) {
  // Builds on the current typing look so that Give decides whether the attributes are a colouring
  // or the character's own.
  Look typing = TypingLook();
  typing.Give(attributes);
  m_typing = typing;
}

void FakeRichText::TypeByControl(char key) {
  // Restored at the end so that typing one key leaves the typing look as it was before the key.
  const std::optional<Look> typing = m_typing;
  if (key == 8) {
    // Key 8 with no selection widens the selection one character to the left, so the empty
    // replacement deletes it; at position 0 nothing is deleted.
    if (GetSelLength() == 0 && GetSelStart() > 0) m_anchor = GetSelStart() - 1;
    SetSelText("");
  } else {
    m_typing = TypingLook();
    // A '\r' is inserted as '\n', as NormaliseLineBreaks would store it.
    SetSelText(AnsiString(1, key == '\r' ? '\n' : key));
  }
  m_typing = typing;
}

void FakeRichText::Type(const KeywordLists& lists, std::string_view keys) {
  for (char key : keys) {
    const int start = GetSelStart();
    ColourKeyPress(*this, lists, key);
    // A key that is 0 at this point is not typed by the control.
    if (key != 0) TypeByControl(key);
    // The edited span runs from the selection start before the key to the one after it.
    ColourEditedLines(*this, lists, {TTextEdit::TKind::TypedKeys, {{start, GetSelStart()}}});
  }
}
