// TFindDialog: the modeless Find dialog ("Find what", whole word, match case, direction).
// Execute shows it; "Find Next" sets FindText and Options and runs OnFind. TReplaceDialog adds
// "Replace with" and the Replace / Replace All buttons, which run OnReplace.
#pragma once

#include <vector>

#include "ui/TWinControl.h"
#include "ui/VclTypes.h"

class TForm;
class TEdit;
class TCheckBox;
class TRadioButton;
class TButton;
class TGroupBox;

// Options as bit flags.
enum TFindOption : unsigned {
  frDown = 1u << 0,
  frFindNext = 1u << 1,
  frMatchCase = 1u << 2,
  frWholeWord = 1u << 3,
  frReplace = 1u << 4,
  frReplaceAll = 1u << 5,
};
using TFindOptions = unsigned;

class TFindDialog : public TComponent {
public:
  explicit TFindDialog(TComponent* AOwner);
  ~TFindDialog() override;

  // Shows the dialog without waiting (brings it to the front when it is shown).
  bool Execute();
  void CloseDialog();
  const AnsiString& FindText() const { return m_findText; }
  void SetFindText(const AnsiString& text);
  TFindOptions Options() const { return m_options; }
  void SetOptions(TFindOptions options) { m_options = options; }
  // The dialog's window (made on first use); tests work its controls.
  TForm* Form();
  TButton* FindNextButton() { return Form(), m_findNext; }

  TNotifyEvent OnFind;
  TNotifyEvent OnClose;

protected:
  virtual bool ReplaceMode() const { return false; }
  // Makes room for the captions in the font used here; buttons: the column of buttons at the right.
  void FitToCaptions(const std::vector<TControl*>& buttons);
  void ReadControls();
  virtual void Build();
  TForm* m_form = nullptr;
  TEdit* m_findEdit = nullptr;
  TCheckBox* m_wholeWord = nullptr;
  TCheckBox* m_matchCase = nullptr;
  TRadioButton* m_up = nullptr;
  TRadioButton* m_down = nullptr;
  TGroupBox* m_direction = nullptr;
  TButton* m_findNext = nullptr;
  TButton* m_cancel = nullptr;
  AnsiString m_findText;
  TFindOptions m_options = frDown;
};
