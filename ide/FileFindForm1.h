// The "Find Files" window: lists the files of a folder tree by mask or by content.
#pragma once

#include "ui/TForm.h"

class TFileFindForm : public TForm {
public:
  explicit TFileFindForm(TComponent* AOwner);
};

extern TFileFindForm* FileFindForm;
