// TBitmap: a picture in memory, loaded from a BMP (or any format Qt reads).
#pragma once

#include <QImage>

#include "rtl/AnsiString.h"

class TBitmap {
public:
  TBitmap() = default;
  explicit TBitmap(QImage image) : m_image(std::move(image)) {}

  // EFOpenError "Cannot open file %s" when the file is missing or not a picture.
  void LoadFromFile(const AnsiString& fileName);
  void SaveToFile(const AnsiString& fileName) const;
  void Assign(const TBitmap& other) { m_image = other.m_image; }
  bool Empty() const { return m_image.isNull(); }
  int Width() const { return m_image.width(); }
  int Height() const { return m_image.height(); }
  const QImage& Image() const { return m_image; }
  void SetImage(QImage image) { m_image = std::move(image); }

private:
  QImage m_image;
};
