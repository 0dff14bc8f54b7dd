// TReplaceDialog: the modeless Replace dialog: Find dialog plus "Replace with", Replace and
// Replace All (which set frReplace / frReplaceAll in Options and run OnReplace).
#pragma once

#include "ui/TFindDialog.h"

class TReplaceDialog : public TFindDialog {
public:
  explicit TReplaceDialog(TComponent* AOwner) : TFindDialog(AOwner) {}

  const AnsiString& ReplaceText() const { return m_replaceText; }
  void SetReplaceText(const AnsiString& text);
  TButton* ReplaceButton() { return Form(), m_replace; }
  TButton* ReplaceAllButton() { return Form(), m_replaceAll; }

  TNotifyEvent OnReplace;

protected:
  bool ReplaceMode() const override { return true; }
  void Build() override;

private:
  TEdit* m_replaceEdit = nullptr;
  TButton* m_replace = nullptr;
  TButton* m_replaceAll = nullptr;
  AnsiString m_replaceText;
};
