// TImageList: a list of equally sized images that tree views, list views and menus show by index.
#pragma once

#include <QIcon>
#include <vector>

#include "ui/TBitmap.h"
#include "ui/TComponent.h"

class TImageList : public TComponent {
public:
  explicit TImageList(TComponent* AOwner);

  int Width() const { return m_width; }
  void SetWidth(int width) { m_width = width; }
  int Height() const { return m_height; }
  void SetHeight(int height) { m_height = height; }
  int Count() const { return static_cast<int>(m_images.size()); }
  // Adds the bitmap (scaled to the list's size); returns its index. A wider bitmap holding
  // several images side by side adds each of them.
  int Add(const TBitmap& bitmap);
  // The image at index; a null icon outside the list.
  QIcon Icon(int index) const;
  QImage Image(int index) const;
  void Clear() { m_images.clear(); }

private:
  int m_width = 16;
  int m_height = 16;
  std::vector<QImage> m_images;
};
