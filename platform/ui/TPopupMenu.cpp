// Context menus.
#include "ui/TPopupMenu.h"

#include <QMenu>

#include "ui/EventDispatch.h"

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner, new QMenu) {}

QMenu* TPopupMenu::Menu() const { return qobject_cast<QMenu*>(Container()); }

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) CallHandler([this] { OnPopup(this); });
  if (QMenu* menu = Menu()) menu->exec(QPoint(x, y));
}

void TPopupMenu::PopupFor(TComponent* component, int x, int y) {
  m_popupComponent = component;
  Popup(x, y);
}
