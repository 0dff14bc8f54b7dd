// The Replace dialog's own part.
#include "ui/TReplaceDialog.h"

#include "ui/PlaceControl.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TLabel.h"

void TReplaceDialog::SetReplaceText(const AnsiString& text) {
  // The edit exists only after Build; until then the text is only kept, and Build copies it into
  // the edit.
  m_replaceText = text;
  if (m_replaceEdit) m_replaceEdit->SetText(text);
}

void TReplaceDialog::Build() {
  TFindDialog::Build();
  // The label, edit and two buttons form a second row below the Find dialog's own controls.
  PlaceCaptioned<TLabel>(m_form, m_form, "", 8, 38, 80, 16, "Re&place with:");
  m_replaceEdit = PlaceControl<TEdit>(m_form, m_form, "", 90, 34, 170, 21);
  m_replaceEdit->SetText(m_replaceText);
  m_replace = PlaceCaptioned<TButton>(m_form, m_form, "", 272, 36, 80, 23, "&Replace");
  m_replaceAll = PlaceCaptioned<TButton>(m_form, m_form, "", 272, 64, 80, 23, "Replace &All");
  // Tab goes down the fields first, then the options and the buttons from top to bottom.
  m_replaceEdit->SetTabOrder(m_findEdit->TabOrder() + 1);
  m_cancel->SetTabOrder(m_replaceAll->TabOrder() + 1);
  FitToCaptions({m_findNext, m_replace, m_replaceAll, m_cancel});
  auto replace = [this](TFindOptions which) {
    // ReadControls takes the find text and options from the form first, so OnReplace sees both
    // current fields.
    ReadControls();
    m_replaceText = m_replaceEdit->Text();
    // The three action flags are cleared and the chosen one set, so Options holds one of them
    // only: after Find Next, pressing Replace All leaves frReplaceAll alone.
    m_options = (m_options & ~(frFindNext | frReplace | frReplaceAll)) | which;
    if (OnReplace) OnReplace(this);
  };
  // Each button keeps its own copy of the closure, which holds only this.
  m_replace->OnClick = [replace](TObject*) { replace(frReplace); };
  m_replaceAll->OnClick = [replace](TObject*) { replace(frReplaceAll); };
}
