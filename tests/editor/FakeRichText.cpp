// FakeRichText: an in-memory rich edit text for the colouring tests.
#include "FakeRichText.h"

#include <algorithm>

#include "AsmKeywords.h"
#include "richtext/RichEditWordBreak.h"

namespace {

AnsiString NormaliseLineBreaks(std::string_view text) {
  AnsiString out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

FakeRichText::FakeRichText(AnsiString text) : m_text(NormaliseLineBreaks(text)), m_attributes(m_text.size()) {}

int FakeRichText::Clamp(int position) const { return std::clamp(position, 0, GetTextLen()); }

AnsiString FakeRichText::GetTextRange(int start, int end) const {
  start = Clamp(start);
  end = Clamp(end);
  return start < end ? m_text.substr(start, end - start) : AnsiString();
}

void FakeRichText::SetSelStart(int position) {
  m_anchor = m_caret = Clamp(position);
  m_typingSet = false;
}

void FakeRichText::SetSelLength(int length) {
  m_anchor = GetSelStart();
  m_caret = Clamp(m_anchor + length);
  m_typingSet = false;
}

void FakeRichText::SetSelText(const AnsiString& text) {
  TTextAttributes typing = GetTypingAttributes();
  int start = GetSelStart();
  m_text.erase(start, GetSelLength());
  m_attributes.erase(m_attributes.begin() + start, m_attributes.begin() + start + GetSelLength());
  AnsiString inserted = NormaliseLineBreaks(text);
  m_text.insert(start, inserted);
  m_attributes.insert(m_attributes.begin() + start, inserted.size(), typing);
  m_anchor = m_caret = start + Length(inserted);
}

int FakeRichText::FindWordBreak(TWordBreak code, int position) const {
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

int FakeRichText::LineLength(int position) const {
  int start = LineIndex(LineFromChar(position));
  size_t lf = m_text.find('\n', start);
  return (lf == AnsiString::npos ? GetTextLen() : static_cast<int>(lf)) - start;
}

int FakeRichText::LineCount() const { return LineFromChar(GetTextLen()) + 1; }

void FakeRichText::FormatRange(int start, int end, TTextAttributes attributes) {
  for (int i = Clamp(start); i < Clamp(end); ++i) m_attributes[i] = attributes;
}

TTextAttributes FakeRichText::GetTypingAttributes() const {
  if (m_typingSet) return m_typing;
  int caret = m_caret;
  // As the widget does: at the start of a non-empty line the caret takes the next character's
  // attributes, elsewhere the previous one's.
  bool lineStart = caret == 0 || m_text[caret - 1] == '\n';
  if (lineStart && caret < GetTextLen() && m_text[caret] != '\n') return m_attributes[caret];
  if (caret > 0) return m_attributes[caret - 1];
  return {};
}

void FakeRichText::SetTypingAttributes(TTextAttributes attributes) {
  m_typing = attributes;
  m_typingSet = true;
}

void FakeRichText::TypeByControl(char key) {
  if (key == 8) {
    if (GetSelLength() == 0 && GetSelStart() > 0) m_anchor = GetSelStart() - 1;
    bool keep = m_typingSet;
    SetSelText("");
    m_typingSet = keep;
    return;
  }
  bool keep = m_typingSet;
  TTextAttributes typing = GetTypingAttributes();
  SetSelText(AnsiString(1, key == '\r' ? '\n' : key));
  m_typing = typing;
  m_typingSet = keep;
}

void FakeRichText::Type(const KeywordLists& lists, std::string_view keys) {
  for (char key : keys) {
    const int start = GetSelStart();
    ColourKeyPress(*this, lists, key);
    if (key != 0) TypeByControl(key);
    ColourEditedLines(*this, lists, start, GetSelStart());
  }
}
