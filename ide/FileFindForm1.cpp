// The "Find Files" window: lists the files of a folder tree by mask or by content.
#include "FileFindForm1.h"

TFileFindForm* FileFindForm = nullptr;

TFileFindForm::TFileFindForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("FileFindForm");
  SetCaption("Find Files");
}
