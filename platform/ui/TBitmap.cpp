// Bitmaps.
#include "ui/TBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <climits>

#include "rtl/Exception.h"
#include "rtl/FileContent.h"

// The bytes are read and written by the file layer, never by Qt from a path: Qt would take the
// path for UTF-8 and miss a file whose folder name is not, and would wait on a FIFO.
void TBitmap::LoadFromFile(const AnsiString& fileName) {
  const Result<AnsiString> bytes = ReadWholeFile(fileName);
  QImage image;
  if (!bytes || bytes->size() > static_cast<size_t>(INT_MAX) ||
      !image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()))) {
    throw EFOpenError("Cannot open file " + fileName);
  }
  m_image = std::move(image);
}

void TBitmap::SaveToFile(const AnsiString& fileName) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !m_image.save(&buffer, "BMP")) {
    throw EFCreateError("Cannot create file " + fileName);
  }
  WriteWholeFile(fileName, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}
