// TGroupBox: a framed, captioned container; aligned children keep clear of the caption.
#pragma once

#include "ui/TWinControl.h"

class QGroupBox;

class TGroupBox : public TWinControl {
public:
  explicit TGroupBox(TComponent* AOwner);

  AnsiString Caption() const override;
  void SetCaption(const AnsiString& caption) override;
  TRect AlignRect() const override;

private:
  QGroupBox* m_box;
};
