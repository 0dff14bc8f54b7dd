// The splash window.
#include "SplashForm.h"

#include "rtl/SysUtils.h"
#include "ui/Vcl.h"

// Borderless, always on top and centred on the screen; its 427 by 273 client area is what the oval
// is later cut from.
TSplash* Splash = nullptr;

TSplash::TSplash(TComponent* AOwner) : TForm(AOwner) {
  SetName("Splash");
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(427);
  SetClientHeight(273);

  Label1 = new TLabel(this);
  Label1->SetParent(this);
  Label1->SetLeft(160);
  Label1->SetTop(216);
  Label1->SetCaption("Initializing ...");
  Label1->Font()->SetName("MS Sans Serif");
  Label1->Font()->SetHeight(-19);
  Label1->Font()->SetStyle(fsBold);
  Label1->Font()->SetColor(clGreen);
  Label1->SetTransparent(true);

  SplashMap = PlaceAligned<TImage>(this, this, "SplashMap", alClient);
  SplashMap->SetAutoSize(true);
  SplashMap->SetCenter(true);
  SplashMap->SetStretch(true);

  // The picture is loaded in FormCreate, when the form is being created, not in this constructor.
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

AnsiString SplashPicturePath() { return ExtractFilePath(Application->ExeName()) + "orbm.bmp"; }

void TSplash::FormCreate(TObject*) {
  SplashMap->Picture()->LoadFromFile(SplashPicturePath());
  SplashMap->Repaint();
  // Cuts the window to the ellipse that fits its full width and height, so only that oval of the
  // picture stays visible.
  SetEllipticRegion({0, 0, Width(), Height()});
}
