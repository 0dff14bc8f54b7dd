// Check boxes.
#include "ui/TCheckBox.h"

#include <QCheckBox>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

TCheckBox::TCheckBox(TComponent* AOwner)
    : TWinControl(AOwner, new QCheckBox), m_box(static_cast<QCheckBox*>(Widget())) {
  SetBounds(0, 0, 97, 17);
  // Qt emits toggled for user clicks and for SetChecked alike, so OnClick follows every change of
  // Checked. The Destroying check keeps it silent during tear-down.
  QObject::connect(m_box, &QCheckBox::toggled, m_box, [this] {
    if (!Destroying()) CallHandler([this] { Click(); });
  });
}

AnsiString TCheckBox::Caption() const { return FromQString(m_box->text()); }
void TCheckBox::SetCaption(const AnsiString& caption) { m_box->setText(ToQString(caption)); }
bool TCheckBox::Checked() const { return m_box->isChecked(); }
void TCheckBox::SetChecked(bool checked) { m_box->setChecked(checked); }
