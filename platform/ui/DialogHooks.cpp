// The layer's answer points.
#include "ui/DialogHooks.h"

#include <QGuiApplication>

DialogHooks& Hooks() {
  static DialogHooks* hooks = new DialogHooks;  // outlives every form, even at exit
  return *hooks;
}

bool Unattended() { return !qGuiApp || QGuiApplication::platformName() == QLatin1String("offscreen"); }
