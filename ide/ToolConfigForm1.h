// The "Configure Tools" dialog: the outside tools' programs, debuggers and disassemblers.
#pragma once

#include "ui/TForm.h"

class TToolConfigForm : public TForm {
public:
  explicit TToolConfigForm(TComponent* AOwner);
};
