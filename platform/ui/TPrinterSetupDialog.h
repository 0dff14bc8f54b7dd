// TPrinterSetupDialog: the page set-up of the shared printer; Execute returns whether the user
// confirmed.
#pragma once

#include "ui/TComponent.h"

class TPrinterSetupDialog : public TComponent {
public:
  explicit TPrinterSetupDialog(TComponent* AOwner) : TComponent(AOwner) {}
  bool Execute();
};
