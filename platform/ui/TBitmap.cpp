// Bitmaps.
#include "ui/TBitmap.h"

#include "rtl/Exception.h"
#include "rtl/HostPath.h"
#include "ui/AnsiText.h"

void TBitmap::LoadFromFile(const AnsiString& fileName) {
  QImage image;
  if (!image.load(ToQString(HostPath(fileName)))) throw EFOpenError("Cannot open file " + fileName);
  m_image = std::move(image);
}

void TBitmap::SaveToFile(const AnsiString& fileName) const {
  if (!m_image.save(ToQString(HostPath(fileName)), "BMP")) throw EFCreateError("Cannot create file " + fileName);
}
