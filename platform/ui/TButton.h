// TButton: a push button. Clicking sets the form's ModalResult to the button's (when not
// mrNone) and runs OnClick; Enter clicks the Default button and Escape the Cancel button.
#pragma once

#include "ui/TWinControl.h"

class QPushButton;

class TButton : public TWinControl {
public:
  explicit TButton(TComponent* AOwner);

  AnsiString Caption() const override;
  void SetCaption(const AnsiString& caption) override;
  TModalResult ModalResult() const { return m_modalResult; }
  void SetModalResult(TModalResult result) { m_modalResult = result; }
  bool Default() const { return m_default; }
  void SetDefault(bool value);
  bool Cancel() const { return m_cancel; }
  void SetCancel(bool value) { m_cancel = value; }
  void Click() override;

private:
  QPushButton* m_button;
  TModalResult m_modalResult = mrNone;
  bool m_default = false;
  bool m_cancel = false;
};
