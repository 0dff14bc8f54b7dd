// The inert splitter bar.
#include "ui/WinSplit.h"

#include <QFrame>

TWinSplit::TWinSplit(TComponent* AOwner) : TControl(AOwner, new QFrame) {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->setFrameShape(QFrame::VLine);
  frame->setFrameShadow(QFrame::Sunken);
  SetCursor(crHSplit);
  // A thin vertical bar, three pixels wide and 100 high, placed at the origin until moved or
  // resized.
  SetBounds(0, 0, 3, 100);
}
