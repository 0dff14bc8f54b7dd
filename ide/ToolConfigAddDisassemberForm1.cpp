// The "Add Disassembler" dialog.
#include "ToolConfigAddDisassemberForm1.h"

#include "ToolConfigForm1.h"
#include "engines/config_dialogs/ToolConfigEntries.h"
#include "ui/Vcl.h"

TToolConfigAddDisassemblerForm::TToolConfigAddDisassemblerForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("ToolConfigAddDisassemblerForm");
  SetCaption("Add Disassembler");
  SetBorderStyle(bsDialog);
  // Opens at its designed spot, left 199 and top 123, not centred as the other tool dialogs are.
  SetPosition(poDesigned);
  SetLeft(199);
  SetTop(123);
  SetClientWidth(500);
  SetClientHeight(135);
  // No show handler clears the fields; each Add of Configure Tools builds a new dialog, so they
  // start empty.
  BuildToolEntryControls(*this, "Add Disassembler");
}

void TToolConfigAddDisassemblerForm::FileName_BrowseClick(TObject*) { BrowseForToolProgram(this, FileNameEdit); }

void TToolConfigAddDisassemblerForm::OK_ButtonClick(TObject*) {
  // Same rule as the debugger dialog, but written into the disassemblers' section.
  StoreToolEntryAndClose(*this, kDisassemblerSection, FileNameEdit->Text(), DescriptionEdit->Text());
}

void TToolConfigAddDisassemblerForm::Cancel_ButtonClick(TObject*) { Close(); }
