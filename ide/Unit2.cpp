// The editor window: for now the frame that the main window places, shows and forwards to.
#include "Unit2.h"

#include "ui/TPanel.h"
#include "ui/TScreen.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Code Editor Window");
  SetBounds(0, 0, 540, 367);
  SplitPanel = new TPanel(this);
  SplitPanel->SetName("SplitPanel");
  SplitPanel->SetParent(this);
  SplitPanel->SetAlign(alBottom);
  SplitPanel->SetHeight(3);
  SplitPanel->SetCursor(crVSplit);
  SplitPanel->SetVisible(false);
  MessageEdit = new TPanel(this);
  MessageEdit->SetName("MessageEdit");
  MessageEdit->SetParent(this);
  MessageEdit->SetAlign(alBottom);
  MessageEdit->SetHeight(49);
}

void TForm2::NewPage() {}
void TForm2::OpenCommand() {}
void TForm2::SaveCommand() {}
void TForm2::SaveAsCommand() {}
void TForm2::SaveAllPages() {}
void TForm2::ClosePage() {}
void TForm2::CloseAllPages() {}
void TForm2::PrintCommand() {}
void TForm2::FindCommand() {}
void TForm2::ReplaceCommand() {}
void TForm2::UndoCommand() {}
void TForm2::CutCommand() {}
void TForm2::CopyCommand() {}
void TForm2::PasteCommand() {}
void TForm2::DeleteCommand() {}
void TForm2::SelectAllCommand() {}

void TForm2::GetMinMaxInfo(TMinMaxInfo& info) {
  info.ptMaxPosition = MaxPosition;
  info.ptMinTrackSize = MinTrackSize;
  info.ptMaxTrackSize = MaxTrackSize;
}

void PlaceEditorWindow(TForm* window, int top) {
  int cxf = GetSystemMetrics(SM_CXFULLSCREEN);
  int cyf = GetSystemMetrics(SM_CYFULLSCREEN);
  int cyc = GetSystemMetrics(SM_CYCAPTION);
  int quarter = (cxf + 1) / 4;
  if (auto* editor = dynamic_cast<TForm2*>(window)) {
    editor->MaxPosition = {0, top};
    editor->MinTrackSize = {100, 100};
    editor->MaxTrackSize = {cxf + 1, cyf + cyc + 1 - top};
  }
  window->SetBounds(quarter + 30, top + 10, cxf + 1 - quarter - 80, cyf + cyc + 1 - top - 80);
}
