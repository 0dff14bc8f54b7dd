// Group boxes.
#include "ui/TGroupBox.h"

#include <QGroupBox>

#include "ansitext/AnsiText.h"

TGroupBox::TGroupBox(TComponent* AOwner)
    : TWinControl(AOwner, new QGroupBox), m_box(static_cast<QGroupBox*>(Widget())) {
  SetBounds(0, 0, 185, 105);
}

AnsiString TGroupBox::Caption() const { return FromQString(m_box->title()); }
void TGroupBox::SetCaption(const AnsiString& caption) { m_box->setTitle(ToQString(caption)); }

// Aligned children get the contents rect lowered by one caption-font line; QRect's right() and
// bottom() are inclusive, hence +1 (left 2, width 181: right() 182, edge 183).
TRect TGroupBox::AlignRect() const {
  QRect inner = m_box->contentsRect();
  return {inner.left(), inner.top() + m_box->fontMetrics().height(), inner.right() + 1, inner.bottom() + 1};
}
