// Toolbar items and the making and deleting of their buttons.
#include "ui/ToolbarItem.h"

#include "ui/ToolbarButton.h"
#include "ui/ToolbarEditor.h"
#include "ui/TWinControl.h"

TToolbarItem::TToolbarItem(TToolbarEditor* editor) : TComponent(editor), m_editor(editor) {}

TToolbarItem::~TToolbarItem() { DeleteButton(); }

// Returns the existing button, or null without a toolbar; a new button is owned by this item,
// placed at the grid origin, and reported to the editor so that customising applies to it.
TToolbarButton* TToolbarItem::MakeButton() {
  if (m_button) return m_button;
  TWinControl* toolbar = m_editor->Toolbar();
  if (!toolbar) return nullptr;
  auto* button = new TToolbarButton(this, this);
  button->SetBounds(m_editor->GridXOffset(), m_editor->GridYOffset(), TToolbarEditor::ButtonWidth,
                    TToolbarEditor::ButtonHeight);
  button->SetParent(toolbar);
  m_button = button;
  m_editor->ButtonMade(button);
  return button;
}

void TToolbarItem::DeleteButton() {
  // m_button is cleared before deleting, so the button's destructor sees that it is no longer the
  // item's button and skips ButtonDestroyed.
  TToolbarButton* button = m_button;
  m_button = nullptr;
  delete button;
}
