// The "Add Debugger" dialog.
#include "ToolConfigAddDebuggerForm1.h"

#include "ToolConfigForm1.h"
#include "engines/config_dialogs/ToolConfigEntries.h"
#include "ui/Vcl.h"

// The shared builder creates the group box, both edits and the three buttons, and binds their
// clicks to this form's handlers.
TToolConfigAddDebuggerForm::TToolConfigAddDebuggerForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("ToolConfigAddDebuggerForm");
  SetCaption("Add Debugger");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(500);
  SetClientHeight(136);
  BuildToolEntryControls(*this, "Add Debugger");
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

// Both fields start empty on every show, so an earlier entry is not offered again.
void TToolConfigAddDebuggerForm::FormShow(TObject*) {
  FileNameEdit->SetText("");
  DescriptionEdit->SetText("");
}

void TToolConfigAddDebuggerForm::FileName_BrowseClick(TObject*) { BrowseForToolProgram(this, FileNameEdit); }

void TToolConfigAddDebuggerForm::OK_ButtonClick(TObject*) {
  // The description becomes the key and the file name its value in the debuggers' section; a
  // refused entry keeps the dialog open.
  StoreToolEntryAndClose(*this, kDebuggerSection, FileNameEdit->Text(), DescriptionEdit->Text());
}

void TToolConfigAddDebuggerForm::Cancel_ButtonClick(TObject*) { Close(); }
