// Toolbar buttons: a speed button that carries its item's glyph and hint and runs its menu item's command.
#include "ui/ToolbarButton.h"

#include "ui/TMenuItem.h"
#include "ui/ToolbarEditor.h"
#include "ui/ToolbarItem.h"

TToolbarButton::TToolbarButton(TComponent* AOwner, TToolbarItem* item) : TSpeedButton(AOwner), m_item(item) {
  SetName(item->Name() + "Button");
  SetHint(item->Hint().empty() ? item->Description() : item->Hint());
  if (!item->Glyph()->Empty()) {
    SetGlyph(*item->Glyph());
  } else {
    SetCaption(item->Description());
  }
  SetEnabled(item->Enabled());
}

TToolbarButton::~TToolbarButton() {
  if (m_item && m_item->Button() == this) m_item->ButtonDestroyed();
}

void TToolbarButton::Click() {
  if (m_item->Editor()->Customizing()) return;
  // The command runs with the button as its sender, so a handler can tell a click on the
  // toolbar from the menu item's own (View > Toolbar toggles only from the menu).
  TMenuItem* menuItem = m_item->MenuItem();
  if (menuItem && menuItem->Enabled() && menuItem->OnClick) menuItem->OnClick(this);
}

void TToolbarButton::RememberState() {
  m_savedVisible = Visible();
  m_savedEnabled = Enabled();
}

void TToolbarButton::RestoreState() {
  SetVisible(m_savedVisible);
  SetEnabled(m_savedEnabled);
}
