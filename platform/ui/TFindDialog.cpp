// The Find and Replace dialogs, made of the layer's own controls.
#include "ui/TFindDialog.h"

#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"
#include "ui/TRadioButton.h"
#include "ui/TReplaceDialog.h"

namespace {
template <class T>
T* Place(TWinControl* parent, int left, int top, int width, int height, const AnsiString& caption = "") {
  auto* control = new T(parent);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  if (!caption.empty()) control->SetCaption(caption);
  return control;
}
}  // namespace

TFindDialog::TFindDialog(TComponent* AOwner) : TComponent(AOwner) {}

TFindDialog::~TFindDialog() {
  BeginDestroy();
  delete m_form;
}

TForm* TFindDialog::Form() {
  if (!m_form) Build();
  return m_form;
}

void TFindDialog::Build() {
  bool replace = ReplaceMode();
  m_form = new TForm(nullptr);
  m_form->SetCaption(replace ? "Replace" : "Find");
  m_form->SetBorderStyle(bsDialog);
  m_form->SetFormStyle(fsStayOnTop);
  m_form->SetBounds(0, 0, 360, replace ? 160 : 120);
  m_form->SetPosition(poScreenCenter);
  int row = replace ? 64 : 40;
  Place<TLabel>(m_form, 8, 12, 80, 16, "Fi&nd what:");
  m_findEdit = Place<TEdit>(m_form, 90, 8, 170, 21);
  m_findEdit->SetText(m_findText);
  m_wholeWord = Place<TCheckBox>(m_form, 8, row, 150, 17, "Match &whole word only");
  m_matchCase = Place<TCheckBox>(m_form, 8, row + 22, 150, 17, "Match &case");
  if (!replace) {
    auto* direction = Place<TGroupBox>(m_form, 164, row - 8, 96, 44, "Direction");
    m_up = Place<TRadioButton>(direction, 8, 18, 40, 17, "&Up");
    m_down = Place<TRadioButton>(direction, 50, 18, 44, 17, "&Down");
  }
  m_findNext = Place<TButton>(m_form, 272, 8, 80, 23, "&Find Next");
  m_findNext->SetDefault(true);
  m_cancel = Place<TButton>(m_form, 272, replace ? 92 : 36, 80, 23, "Cancel");
  m_cancel->SetCancel(true);
  m_wholeWord->SetChecked(m_options & frWholeWord);
  m_matchCase->SetChecked(m_options & frMatchCase);
  if (m_down) (m_options & frDown ? m_down : m_up)->SetChecked(true);
  m_findNext->OnClick = [this](TObject*) {
    ReadControls();
    m_options = (m_options & ~(frReplace | frReplaceAll)) | frFindNext;
    if (OnFind) OnFind(this);
  };
  m_cancel->OnClick = [this](TObject*) { CloseDialog(); };
  m_form->OnClose = [this](TObject*, TCloseAction&) {
    if (OnClose) OnClose(this);
  };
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
  m_findText = m_findEdit->Text();
  m_options &= ~(frWholeWord | frMatchCase | frDown);
  if (m_wholeWord->Checked()) m_options |= frWholeWord;
  if (m_matchCase->Checked()) m_options |= frMatchCase;
  if (!m_up || !m_up->Checked()) m_options |= frDown;
}

void TReplaceDialog::SetReplaceText(const AnsiString& text) {
  m_replaceText = text;
  if (m_replaceEdit) m_replaceEdit->SetText(text);
}

void TReplaceDialog::Build() {
  TFindDialog::Build();
  Place<TLabel>(m_form, 8, 38, 80, 16, "Re&place with:");
  m_replaceEdit = Place<TEdit>(m_form, 90, 34, 170, 21);
  m_replaceEdit->SetText(m_replaceText);
  m_replace = Place<TButton>(m_form, 272, 36, 80, 23, "&Replace");
  m_replaceAll = Place<TButton>(m_form, 272, 64, 80, 23, "Replace &All");
  auto replace = [this](TFindOptions which) {
    ReadControls();
    m_replaceText = m_replaceEdit->Text();
    m_options = (m_options & ~(frFindNext | frReplace | frReplaceAll)) | which;
    if (OnReplace) OnReplace(this);
  };
  m_replace->OnClick = [replace](TObject*) { replace(frReplace); };
  m_replaceAll->OnClick = [replace](TObject*) { replace(frReplaceAll); };
}
