// TLabel: static text; "&" marks an accelerator and is not shown ("&&" shows one "&").
// AutoSize (on by default) fits the label to its caption, again whenever its font changes (set
// on the label or passed down from its parent).
#pragma once

#include "ui/TControl.h"

class QLabel;

class TLabel : public TControl {
public:
  explicit TLabel(TComponent* AOwner);
  ~TLabel() override;

  AnsiString Caption() const override { return m_caption; }
  void SetCaption(const AnsiString& caption) override;
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool autoSize);
  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool transparent);
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool wrap);

private:
  void Fit();

  QLabel* m_label;
  AnsiString m_caption;
  bool m_autoSize = true;
  bool m_transparent = false;
  bool m_wordWrap = false;
};
