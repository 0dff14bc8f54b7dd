// The code-insertables window "Code": lists of code-insertable modules and of opcode entries,
// left of the editor window.
#pragma once

#include "ui/TForm.h"

class TForm3 : public TForm {
public:
  explicit TForm3(TComponent* AOwner);

  void FormShow(TObject* Sender);
  void FormHide(TObject* Sender);
};

extern TForm3* Form3;

// Points the module lists at the folders of the settings; a folder that cannot be listed opens
// the product configuration dialog.
void RefreshModuleLists(TForm3* form);
// Fills the screen's width left of the editor window, at the editor window's top and height.
void PlaceCodeWindow(TForm* window);
