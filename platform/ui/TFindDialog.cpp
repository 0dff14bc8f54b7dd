// The Find and Replace dialogs, made of the layer's own controls.
#include "ui/TFindDialog.h"

#include <algorithm>

#include "ui/PlaceControl.h"
#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"
#include "ui/TRadioButton.h"

TFindDialog::TFindDialog(TComponent* AOwner) : TComponent(AOwner) {}

// The form has no owner, so the dialog deletes it, after BeginDestroy.
TFindDialog::~TFindDialog() {
  BeginDestroy();
  delete m_form;
}

TForm* TFindDialog::Form() {
  // The window is built on first use, so FindText and Options set earlier are copied into its
  // controls by Build.
  if (!m_form) Build();
  return m_form;
}

void TFindDialog::Build() {
  // ReplaceMode is virtual. In replace mode the options start at 64 rather than 40, leaving a row
  // under the find edit, and the form is 40 pixels taller.
  bool replace = ReplaceMode();
  m_form = new TForm(nullptr);
  m_form->SetCaption(replace ? "Replace" : "Find");
  m_form->SetBorderStyle(bsDialog);
  m_form->SetFormStyle(fsStayOnTop);
  m_form->SetBounds(0, 0, 360, replace ? 160 : 120);
  m_form->SetPosition(poScreenCenter);
  int row = replace ? 64 : 40;
  PlaceCaptioned<TLabel>(m_form, m_form, "", 8, 12, 80, 16, "Fi&nd what:");
  m_findEdit = PlaceControl<TEdit>(m_form, m_form, "", 90, 8, 170, 21);
  m_findEdit->SetText(m_findText);
  m_wholeWord = PlaceCaptioned<TCheckBox>(m_form, m_form, "", 8, row, 150, 17, "Match &whole word only");
  m_matchCase = PlaceCaptioned<TCheckBox>(m_form, m_form, "", 8, row + 22, 150, 17, "Match &case");
  // The direction box and its radio buttons exist only in find mode; otherwise m_direction, m_up
  // and m_down stay null.
  if (!replace) {
    m_direction = PlaceCaptioned<TGroupBox>(m_form, m_form, "", 164, row - 8, 96, 44, "Direction");
    m_up = PlaceCaptioned<TRadioButton>(m_direction, m_direction, "", 8, 18, 40, 17, "&Up");
    m_down = PlaceCaptioned<TRadioButton>(m_direction, m_direction, "", 50, 18, 44, 17, "&Down");
  }
  m_findNext = PlaceCaptioned<TButton>(m_form, m_form, "", 272, 8, 80, 23, "&Find Next");
  m_findNext->SetDefault(true);
  m_cancel = PlaceCaptioned<TButton>(m_form, m_form, "", 272, replace ? 92 : 36, 80, 23, "Cancel");
  m_cancel->SetCancel(true);
  m_wholeWord->SetChecked(m_options & frWholeWord);
  m_matchCase->SetChecked(m_options & frMatchCase);
  // Checks Down when frDown is set, and Up otherwise.
  if (m_down) (m_options & frDown ? m_down : m_up)->SetChecked(true);
  m_findNext->OnClick = [this](TObject*) {
    ReadControls();
    // Find Next clears replace bits left by an earlier action and marks this one as frFindNext.
    m_options = (m_options & ~(frReplace | frReplaceAll)) | frFindNext;
    if (OnFind) OnFind(this);
  };
  m_cancel->OnClick = [this](TObject*) { CloseDialog(); };
  // Caption fitting runs here only in find mode.
  if (!replace) FitToCaptions({m_findNext, m_cancel});
  m_form->OnClose = [this](TObject*, TCloseAction&) {
    if (OnClose) OnClose(this);
  };
}

// The dialog was laid out for a narrower font than the one used here. The options take the width
// of their captions; what stands right of them (the direction box, the column of buttons) starts
// further right where it must, and the dialog grows to hold it and ends below its last control.
void TFindDialog::FitToCaptions(const std::vector<TControl*>& buttons) {
  constexpr int kGap = 8;
  constexpr int kMargin = 8;
  constexpr int kButtonColumnGap = 12;  // between the options or the find edit and the buttons
  WidenToCaption(m_wholeWord);
  WidenToCaption(m_matchCase);
  int optionsRight = std::max(RightOf(m_wholeWord), RightOf(m_matchCase));
  if (m_direction) {
    WidenToCaption(m_up);
    StartAtLeast(m_down, RightOf(m_up) + kGap);
    WidenToCaption(m_down);
    // The box moves right only when it would overlap the options. Its width then grows to hold the
    // radio row, which is measured inside the box.
    MoveRight(m_direction, std::max(0, optionsRight + kGap - m_direction->Left()));
    Widen(m_direction, std::max(0, RightOf(m_down) + kGap - m_direction->Width()));
    optionsRight = RightOf(m_direction);
  }
  int column = buttons.front()->Left();
  // With the buttons at 272 and the find edit ending at 260, 260 + 12 - 272 = 0. Options ending at
  // 290 give 302 - 272 = 30, so both buttons move 30 pixels right.
  int shift = std::max({0, optionsRight + kButtonColumnGap - column, RightOf(m_findEdit) + kButtonColumnGap - column});
  int bottom = 0;
  for (TControl* button : buttons) MoveRight(button, shift);
  // Only the form's direct children count; controls inside the direction box count through the
  // box.
  for (int i = 0; i < m_form->ControlCount(); ++i)
    bottom = std::max(bottom, m_form->Controls(i)->Top() + m_form->Controls(i)->Height());
  // The width only grows, while the height is set from the lowest control.
  m_form->SetClientWidth(std::max(m_form->ClientWidth(), RightOf(buttons.front()) + kMargin));
  m_form->SetClientHeight(bottom + kMargin);
}

bool TFindDialog::Execute() {
  Form()->Show();
  m_findEdit->SetFocus();
  return true;
}

void TFindDialog::CloseDialog() {
  if (m_form && m_form->Visible()) m_form->Close();
}

void TFindDialog::SetFindText(const AnsiString& text) {
  m_findText = text;
  if (m_findEdit) m_findEdit->SetText(text);
}

void TFindDialog::ReadControls() {
  // This reads the controls directly, so it needs Build to have run, as it has when the Find Next
  // handler calls it.
  m_findText = m_findEdit->Text();
  m_options &= ~(frWholeWord | frMatchCase | frDown);
  if (m_wholeWord->Checked()) m_options |= frWholeWord;
  if (m_matchCase->Checked()) m_options |= frMatchCase;
  // Without the Up radio, as in replace mode, frDown is always set.
  if (!m_up || !m_up->Checked()) m_options |= frDown;
}
