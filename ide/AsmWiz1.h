// The new-project wizard: writes the main modules of a new assembler project.
#pragma once

#include "ui/TForm.h"

class TAsmWiz : public TForm {
public:
  explicit TAsmWiz(TComponent* AOwner);
};

extern TAsmWiz* AsmWiz;
