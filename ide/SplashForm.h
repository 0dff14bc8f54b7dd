// The splash window: an oval picture in the middle of the screen while the IDE starts.
#pragma once

#include "ui/TForm.h"

class TLabel;
class TImage;

class TSplash : public TForm {
public:
  explicit TSplash(TComponent* AOwner);

  TLabel* Label1;
  TImage* SplashMap;

  void FormCreate(TObject* Sender);
};

// Valid only while the IDE starts.
extern TSplash* Splash;

// The splash picture, looked up in the program's folder wherever the program was started from.
AnsiString SplashPicturePath();
