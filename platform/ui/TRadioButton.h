// TRadioButton: one of a group of exclusive choices (the radio buttons of one parent).
// OnClick runs when it becomes checked, by the user or by code.
#pragma once

#include "ui/TWinControl.h"

class QRadioButton;

class TRadioButton : public TWinControl {
public:
  explicit TRadioButton(TComponent* AOwner);

  AnsiString Caption() const override;
  void SetCaption(const AnsiString& caption) override;
  bool Checked() const;
  void SetChecked(bool checked);

private:
  QRadioButton* m_button;
};
