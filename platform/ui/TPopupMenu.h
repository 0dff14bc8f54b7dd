// TPopupMenu: a context menu; OnPopup runs just before it opens, PopupComponent names the control
// it was opened on.
#pragma once

#include "ui/TMenu.h"

class QMenu;

class TPopupMenu : public TMenu {
public:
  explicit TPopupMenu(TComponent* AOwner);

  TComponent* PopupComponent() const { return m_popupComponent; }
  void SetPopupComponent(TComponent* component) { m_popupComponent = component; }
  // Runs OnPopup, then shows the menu at the screen position and waits until it closes
  // (offscreen, where nobody could close it, only OnPopup runs).
  void Popup(int x, int y);
  void PopupFor(TComponent* component, int x, int y);
  QMenu* Menu() const;

  TNotifyEvent OnPopup;

private:
  TComponent* m_popupComponent = nullptr;
};
