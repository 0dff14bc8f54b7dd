// TCheckBox: a check box; OnClick runs whenever Checked changes, by the user or by code.
#pragma once

#include "ui/TWinControl.h"

class QCheckBox;

class TCheckBox : public TWinControl {
public:
  explicit TCheckBox(TComponent* AOwner);

  AnsiString Caption() const override;
  void SetCaption(const AnsiString& caption) override;
  bool Checked() const;
  void SetChecked(bool checked);

private:
  QCheckBox* m_box;
};
