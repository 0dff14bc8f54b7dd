// The command-line runner: starts a build tool or any program and captures its output.
#pragma once

#include "ui/TForm.h"

class TExecutableCmdForm : public TForm {
public:
  explicit TExecutableCmdForm(TComponent* AOwner);
};

extern TExecutableCmdForm* ExecutableCmdForm;
