// TPanel: a container with optional bevels and a centred caption; aligned children are laid out
// inside the bevels.
#pragma once

#include "ui/TWinControl.h"

class QFrame;
class QLabel;

class TPanel : public TWinControl {
public:
  explicit TPanel(TComponent* AOwner);

  AnsiString Caption() const override { return m_caption; }
  void SetCaption(const AnsiString& caption) override;
  TBevelCut BevelInner() const { return m_bevelInner; }
  void SetBevelInner(TBevelCut cut);
  TBevelCut BevelOuter() const { return m_bevelOuter; }
  void SetBevelOuter(TBevelCut cut);
  int BevelWidth() const { return m_bevelWidth; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return m_borderWidth; }
  void SetBorderWidth(int width);
  TRect AlignRect() const override;

private:
  void ApplyFrame();

  QFrame* m_frame;
  QLabel* m_label;
  AnsiString m_caption;
  TBevelCut m_bevelInner = bvNone;
  TBevelCut m_bevelOuter = bvRaised;
  int m_bevelWidth = 1;
  int m_borderWidth = 0;
};
