// TMainMenu: a form's menu bar; the form shows it once it is set as the form's Menu.
#pragma once

#include "ui/TMenu.h"

class QMenuBar;

class TMainMenu : public TMenu {
public:
  explicit TMainMenu(TComponent* AOwner);
  QMenuBar* MenuBar() const;
};
