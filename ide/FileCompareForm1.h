// The "Compare Files" window: lists the offsets at which two files differ.
#pragma once

#include "ui/TForm.h"

class TFileCompareForm : public TForm {
public:
  explicit TFileCompareForm(TComponent* AOwner);
};

extern TFileCompareForm* FileCompareForm;
