// The code-insertables window: for now its frame, its placement and the check of its folders.
#include "Unit3.h"

#include "Unit1.h"
#include "Unit2.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "ui/TMenuItem.h"
#include "ui/TScreen.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Code");
  SetBorderStyle(bsSizeToolWin);
  SetBounds(0, 0, 200, 470);
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnHide = [this](TObject* sender) { FormHide(sender); };
}

void TForm3::FormShow(TObject*) { Form1->View_CodeInsertables->SetChecked(true); }

void TForm3::FormHide(TObject*) { Form1->View_CodeInsertables->SetChecked(false); }

void RefreshModuleLists(TForm3*) {
  try {
    const auto& dirs = Form1->DirInfo;
    for (const AnsiString* folder : {&dirs.ApiDir, &dirs.AsmDir, &dirs.CDir, &dirs.IntDir, &dirs.LibraryDir}) {
      if (!folder->empty() && !DirectoryExists(*folder)) throw EInOutError("Cannot list the folder " + *folder);
    }
  } catch (const std::exception&) {
    Form1->ShowConfigDialog();
  }
}

void PlaceCodeWindow(TForm* window) {
  window->SetBounds(0, Form2->Top(), Screen->Width() - Form2->Width(), Form2->Height());
}
