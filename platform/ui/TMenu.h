// TMenu: the common part of the main menu and popup menus: a root item whose children are the
// menu's items.
#pragma once

#include "ui/TComponent.h"
#include "ui/TMenuItem.h"

#include <QPointer>
#include <QWidget>

class TMenu : public TComponent {
public:
  TMenu(TComponent* AOwner, QWidget* container);
  ~TMenu() override;

  TMenuItem* Items() const { return m_items; }
  // The item of that name anywhere in the menu (ASCII case-insensitive), or null.
  TMenuItem* FindItem(const AnsiString& name) const;

protected:
  QWidget* Container() const { return m_container; }

private:
  QPointer<QWidget> m_container;
  TMenuItem* m_items;
};
