// TPicture: the picture of an image control; OnChange lets the control repaint and resize.
#pragma once

#include <functional>

#include "ui/TBitmap.h"

class TPicture {
public:
  void LoadFromFile(const AnsiString& fileName);
  void Assign(const TBitmap& bitmap);
  TBitmap* Bitmap() { return &m_bitmap; }
  int Width() const { return m_bitmap.Width(); }
  int Height() const { return m_bitmap.Height(); }

  std::function<void()> OnChange;

private:
  TBitmap m_bitmap;
};
