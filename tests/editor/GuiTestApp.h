// GuiTestApp: the one Qt application object of a window test executable.
#pragma once

#include <QApplication>

inline void EnsureGuiTestApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "editor_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}
