// Context menus.
#include "ui/TPopupMenu.h"

#include <QMenu>

#include "ui/DialogHooks.h"
#include "ui/EventDispatch.h"

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner, new QMenu) {}

QMenu* TPopupMenu::Menu() const { return qobject_cast<QMenu*>(Container()); }

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) CallHandler([this] { OnPopup(this); });
  // Nobody could close a menu that waits offscreen; tests choose its items themselves.
  if (Unattended()) return;
  if (QMenu* menu = Menu()) menu->exec(QPoint(x, y));
}

void TPopupMenu::PopupFor(TComponent* component, int x, int y) {
  m_popupComponent = component;
  Popup(x, y);
}
