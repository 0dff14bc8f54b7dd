// The "Configure Tools" dialog: the outside tools' programs, debuggers and disassemblers.
#include "ToolConfigForm1.h"

TToolConfigForm::TToolConfigForm(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Configure Tools");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
}
