// Pictures.
#include "ui/TPicture.h"

void TPicture::LoadFromFile(const AnsiString& fileName) {
  // OnChange runs after every load or assignment, whether or not the image differs; with no
  // handler nothing more happens.
  m_bitmap.LoadFromFile(fileName);
  if (OnChange) OnChange();
}

void TPicture::Assign(const TBitmap& bitmap) {
  m_bitmap.Assign(bitmap);
  if (OnChange) OnChange();
}
