// FakeRichText: an in-memory rich edit text (characters, their attributes, a selection and
// typing attributes) for testing the colouring without a window.
#pragma once

#include <vector>

#include "richtext/RichEditText.h"

struct KeywordLists;

class FakeRichText : public RichEditText {
public:
  explicit FakeRichText(AnsiString text = {});

  int GetTextLen() const override { return Length(m_text); }
  AnsiString GetTextRange(int start, int end) const override;
  int GetSelStart() const override { return std::min(m_anchor, m_caret); }
  int GetSelLength() const override { return std::abs(m_caret - m_anchor); }
  void SetSelStart(int position) override;
  void SetSelLength(int length) override;
  void SetSelText(const AnsiString& text) override;
  int FindWordBreak(TWordBreak code, int position) const override;
  int LineFromChar(int position) const override;
  int LineIndex(int line) const override;
  int LineLength(int position) const override;
  int LineCount() const override;
  void FormatRange(int start, int end, TTextAttributes attributes) override;
  TTextAttributes GetTypingAttributes() const override;
  void SetTypingAttributes(TTextAttributes attributes) override;
  void BeginUpdate() override { ++UpdateDepth; }
  void EndUpdate() override { --UpdateDepth; }

  // What the control itself does with a key the key-press step left alone.
  void TypeByControl(char key);
  // Types text the way a user does: the key-press step first, then the control, then the
  // colouring of the lines the key changed.
  void Type(const KeywordLists& lists, std::string_view keys);

  const AnsiString& Text() const { return m_text; }
  TTextAttributes AttributesAt(int position) const { return m_attributes.at(position); }

  int UpdateDepth = 0;

private:
  int Clamp(int position) const;

  AnsiString m_text;
  std::vector<TTextAttributes> m_attributes;
  int m_anchor = 0;
  int m_caret = 0;
  bool m_typingSet = false;
  TTextAttributes m_typing;
};
