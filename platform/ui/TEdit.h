// TEdit: a one-line edit. OnChange runs on every change of the text, typed or set by code.
#pragma once

#include "ui/TWinControl.h"

class QLineEdit;

class TEdit : public TWinControl {
public:
  explicit TEdit(TComponent* AOwner);

  AnsiString Caption() const override;
  void SetCaption(const AnsiString& text) override;
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  int MaxLength() const { return m_maxLength; }
  void SetMaxLength(int length);
  // Selection in characters, clamped to the text.
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  AnsiString SelText() const;
  void SetSelText(const AnsiString& text);
  void SelectAll();
  void Clear() { SetText(""); }
  bool Modified() const;
  void SetModified(bool modified);

  TNotifyEvent OnChange;

private:
  QLineEdit* m_edit;
  int m_maxLength = 0;
};
