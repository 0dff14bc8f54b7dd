// Radio buttons.
#include "ui/TRadioButton.h"

#include <QRadioButton>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

TRadioButton::TRadioButton(TComponent* AOwner)
    : TWinControl(AOwner, new QRadioButton), m_button(static_cast<QRadioButton*>(Widget())) {
  SetBounds(0, 0, 113, 17);
  // toggled fires on both checking and unchecking; only the switch on runs Click, so in a group
  // only the newly checked button clicks.
  QObject::connect(m_button, &QRadioButton::toggled, m_button, [this](bool on) {
    if (on && !Destroying()) CallHandler([this] { Click(); });
  });
}

AnsiString TRadioButton::Caption() const { return FromQString(m_button->text()); }
void TRadioButton::SetCaption(const AnsiString& caption) { m_button->setText(ToQString(caption)); }
bool TRadioButton::Checked() const { return m_button->isChecked(); }
// Checking from code clicks too, except when the button is already checked, since Qt emits toggled
// only on a change.
void TRadioButton::SetChecked(bool checked) { m_button->setChecked(checked); }
