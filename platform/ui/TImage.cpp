// Image controls.
#include "ui/TImage.h"

#include <QPainter>
#include <QWidget>

namespace {
// Draws the image it points at without owning it; TImage sets the pointer and the flags and asks
// for repaints.
class ImageWidget : public QWidget {
public:
  const QImage* image = nullptr;
  bool stretch = false;
  bool center = false;

protected:
  void paintEvent(QPaintEvent*) override {
    if (!image || image->isNull()) return;
    QPainter painter(this);
    if (stretch) {
      painter.drawImage(rect(), *image);
      return;
    }
    // Unstretched, the image is drawn at the top left or centred: a 45-pixel image in a 105-pixel
    // control starts at 30; a larger image gets a negative offset and shows its middle.
    QPoint at = center ? QPoint((width() - image->width()) / 2, (height() - image->height()) / 2) : QPoint(0, 0);
    painter.drawImage(at, *image);
  }
};
}  // namespace

TImage::TImage(TComponent* AOwner) : TControl(AOwner, new ImageWidget) {
  static_cast<ImageWidget*>(Widget())->image = &m_picture.Bitmap()->Image();
  m_picture.OnChange = [this] { PictureChanged(); };
  SetClicksFromMouse(true);
  SetBounds(0, 0, 105, 105);
}

void TImage::SetStretch(bool stretch) {
  m_stretch = stretch;
  static_cast<ImageWidget*>(Widget())->stretch = stretch;
  Widget()->update();
}

void TImage::SetCenter(bool center) {
  m_center = center;
  static_cast<ImageWidget*>(Widget())->center = center;
  Widget()->update();
}

void TImage::SetAutoSize(bool autoSize) {
  m_autoSize = autoSize;
  PictureChanged();
}

void TImage::PictureChanged() {
  // AutoSize resizes only an unaligned control holding a bitmap, keeping its position; otherwise
  // the change is just repainted.
  if (m_autoSize && Align() == alNone && !m_picture.Bitmap()->Empty())
    SetBounds(Left(), Top(), m_picture.Width(), m_picture.Height());
  Widget()->update();
}
