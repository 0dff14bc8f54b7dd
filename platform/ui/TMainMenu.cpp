// The menu bar of a form.
#include "ui/TMainMenu.h"

#include <QMenuBar>

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner, new QMenuBar) {}

QMenuBar* TMainMenu::MenuBar() const { return qobject_cast<QMenuBar*>(Container()); }
