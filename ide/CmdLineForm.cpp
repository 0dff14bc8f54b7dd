// The command-line runner: starts a build tool or any program and captures its output.
#include "CmdLineForm.h"

TExecutableCmdForm* ExecutableCmdForm = nullptr;

TExecutableCmdForm::TExecutableCmdForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("ExecutableCmdForm");
  SetCaption("Command Line");
}
