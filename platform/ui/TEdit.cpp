// One-line edits.
#include "ui/TEdit.h"

#include <QLineEdit>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new QLineEdit), m_edit(static_cast<QLineEdit*>(Widget())) {
  SetBounds(0, 0, 121, 21);
  // textChanged also fires for setText, so text set by code runs OnChange too. It is skipped while
  // the control is being destroyed.
  QObject::connect(m_edit, &QLineEdit::textChanged, m_edit, [this] {
    if (OnChange && !Destroying()) CallHandler([this] { OnChange(this); });
  });
}

AnsiString TEdit::Caption() const { return FromQString(m_edit->text()); }
void TEdit::SetCaption(const AnsiString& text) { m_edit->setText(ToQString(text)); }
bool TEdit::ReadOnly() const { return m_edit->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { m_edit->setReadOnly(readOnly); }

void TEdit::SetMaxLength(int length) {
  m_maxLength = std::max(0, length);
  // A length of 0 is stored as 0 but given to the widget as 32767; negative lengths become 0.
  m_edit->setMaxLength(m_maxLength == 0 ? 32767 : m_maxLength);
}

// With a selection this is the selection's start; otherwise it is the cursor.
int TEdit::SelStart() const { return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition(); }

void TEdit::SetSelStart(int start) {
  // Deselecting first leaves an empty selection at the cursor.
  m_edit->deselect();
  m_edit->setCursorPosition(std::clamp(start, 0, static_cast<int>(m_edit->text().size())));
}

int TEdit::SelLength() const { return static_cast<int>(m_edit->selectedText().size()); }

void TEdit::SetSelLength(int length) {
  int start = SelStart();
  // The length is clamped to the text after the start: with 10 characters of text, start 7 and
  // length 5 select 3.
  int available = static_cast<int>(m_edit->text().size()) - start;
  m_edit->setSelection(start, std::clamp(length, 0, available));
}

AnsiString TEdit::SelText() const { return FromQString(m_edit->selectedText()); }
// Replaces the selection, or inserts at the cursor when there is none.
void TEdit::SetSelText(const AnsiString& text) { m_edit->insert(ToQString(text)); }
void TEdit::SelectAll() { m_edit->selectAll(); }
bool TEdit::Modified() const { return m_edit->isModified(); }
void TEdit::SetModified(bool modified) { m_edit->setModified(modified); }
