// Image lists.
#include "ui/TImageList.h"

#include <QPixmap>

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

int TImageList::Add(const TBitmap& bitmap) {
  // An empty bitmap adds nothing and gives -1; otherwise the index of the first image added is
  // returned.
  if (bitmap.Empty()) return -1;
  const QImage& whole = bitmap.Image();
  // The bitmap is split only when it holds at least two whole list widths at the list height: with
  // 16x16, a 48x16 bitmap adds 3 images, while a 48x32 one adds a single image scaled down.
  int pieces = whole.width() >= 2 * m_width && whole.width() % m_width == 0 && whole.height() == m_height
                   ? whole.width() / m_width
                   : 1;
  int first = Count();
  int pieceWidth = whole.width() / pieces;
  for (int i = 0; i < pieces; ++i)
    m_images.push_back(whole.copy(i * pieceWidth, 0, pieceWidth, whole.height())
                           .scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return first;
}

QIcon TImageList::Icon(int index) const {
  if (index < 0 || index >= Count()) return QIcon();
  return QIcon(QPixmap::fromImage(m_images[static_cast<std::size_t>(index)]));
}

QImage TImageList::Image(int index) const {
  if (index < 0 || index >= Count()) return QImage();
  return m_images[static_cast<std::size_t>(index)];
}
