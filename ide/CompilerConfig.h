// The "Compiler Setup" dialog: the assemblers' programs and switches, and the default assembler.
#pragma once

#include "ui/TForm.h"

class TCompilerConfigForm : public TForm {
public:
  explicit TCompilerConfigForm(TComponent* AOwner);
};
