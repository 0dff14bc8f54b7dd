// Push buttons.
#include "ui/TButton.h"

#include <QPushButton>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"
#include "ui/TForm.h"

namespace {
// Walks up the Parent() chain, starting with the control itself, and returns the first TForm it
// meets; null when no ancestor is a form.
TForm* ParentForm(TControl* control) {
  for (TControl* c = control; c; c = c->Parent())
    if (auto* form = dynamic_cast<TForm*>(c)) return form;
  return nullptr;
}
}  // namespace

TButton::TButton(TComponent* AOwner)
    : TWinControl(AOwner, new QPushButton), m_button(static_cast<QPushButton*>(Widget())) {
  // Auto-default off keeps Qt from making a button default just because it has focus, so only
  // SetDefault marks one.
  m_button->setAutoDefault(false);
  SetBounds(0, 0, 75, 25);
  // The clicked signal goes through CallHandler, so Click, and with it the form's modal result,
  // runs inside the layer's handler wrapper.
  QObject::connect(m_button, &QPushButton::clicked, m_button, [this] { CallHandler([this] { Click(); }); });
}

AnsiString TButton::Caption() const { return FromQString(m_button->text()); }
void TButton::SetCaption(const AnsiString& caption) { m_button->setText(ToQString(caption)); }

void TButton::SetDefault(bool value) {
  m_default = value;
  m_button->setDefault(value);
}

void TButton::Click() {
  // The form's result is set before the base class's Click runs.
  if (m_modalResult != mrNone)
    if (TForm* form = ParentForm(this)) form->SetModalResult(m_modalResult);
  TWinControl::Click();
}
