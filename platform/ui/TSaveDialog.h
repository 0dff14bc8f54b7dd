// TSaveDialog: the file save dialog; as TOpenDialog, asking before it overwrites a file when
// ofOverwritePrompt is set.
#pragma once

#include "ui/TOpenDialog.h"

class TSaveDialog : public TOpenDialog {
public:
  explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}

protected:
  bool SaveMode() const override { return true; }
};
