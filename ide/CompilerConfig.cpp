// The "Compiler Setup" dialog: the assemblers' programs and switches, and the default assembler.
#include "CompilerConfig.h"

TCompilerConfigForm::TCompilerConfigForm(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Compiler Setup");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
}
