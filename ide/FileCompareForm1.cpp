// The "Compare Files" window: lists the offsets at which two files differ.
#include "FileCompareForm1.h"

TFileCompareForm* FileCompareForm = nullptr;

TFileCompareForm::TFileCompareForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("FileCompareForm");
  SetCaption("Compare Files");
}
