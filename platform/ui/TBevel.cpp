// Bevels.
#include "ui/TBevel.h"

#include <QPainter>
#include <QWidget>

#include "ui/TFont.h"

namespace {
class BevelWidget : public QWidget {
public:
  // Copies of the TBevel's values, read when painting.
  TBevelShape shape = bsBox;
  TBevelStyle style = bsLowered;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    // Lowered draws the top and left edges dark and the bottom and right edges light; any other
    // style swaps the two colours.
    QColor first = style == bsLowered ? dark : light, second = style == bsLowered ? light : dark;
    // Shrunk by one pixel so that the right and bottom lines fall inside the widget.
    QRect r = rect().adjusted(0, 0, -1, -1);
    switch (shape) {
      // Box and Frame are painted alike: the four edges in two colours.
      case bsBox:
      case bsFrame:
        painter.setPen(first);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(second);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
      case bsTopLine:
        painter.setPen(first);
        painter.drawLine(r.topLeft(), r.topRight());
        break;
      case bsBottomLine:
        painter.setPen(first);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        break;
      case bsLeftLine:
        painter.setPen(first);
        painter.drawLine(r.topLeft(), r.bottomLeft());
        break;
      case bsRightLine:
        painter.setPen(first);
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
      case bsSpacer: break;
    }
  }
};
}  // namespace

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner, new BevelWidget) {
  // Clicks pass through the bevel to the controls beneath it.
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
  m_shape = shape;
  // Both the control's value and the widget's copy change, and update schedules the repaint.
  static_cast<BevelWidget*>(Widget())->shape = shape;
  Widget()->update();
}

void TBevel::SetStyle(TBevelStyle style) {
  m_style = style;
  static_cast<BevelWidget*>(Widget())->style = style;
  Widget()->update();
}
