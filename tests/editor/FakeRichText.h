// FakeRichText: an in-memory rich edit text (characters, their own attributes and colourings, a
// selection and typing attributes) for testing the colouring without a window.
#pragma once

#include <optional>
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
  int FindCharacter(char c, int from, int to) const override;
  void FormatRange(int start, int end, TTextAttributes attributes) override;
  void TakeColouringOff(int start, int end) override;
  std::vector<TFormatRun> ColouringRuns(int start, int end) const override;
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
  // What the character shows: its colouring, or its own attributes.
  TTextAttributes AttributesAt(int position) const { return m_looks.at(position).Shown(); }

  int UpdateDepth = 0;
  // How many characters GetTextRange has handed out: what the colouring read of the page.
  mutable long CharactersRead = 0;

private:
  // A character's own attributes and the colouring laid over them.
  struct Look {
    TTextAttributes Own;
    std::optional<TTextAttributes> Colouring;
    TTextAttributes Shown() const { return Colouring.value_or(Own); }
    void Give(TTextAttributes attributes);
  };
  int Clamp(int position) const;
  Look TypingLook() const;

  AnsiString m_text;
  std::vector<Look> m_looks;
  int m_anchor = 0;
  int m_caret = 0;
  std::optional<Look> m_typing;  // set by SetTypingAttributes until the caret moves
};
