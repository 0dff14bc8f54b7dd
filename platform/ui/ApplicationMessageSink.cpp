// The Qt-backed message sink.
#include "ui/ApplicationMessageSink.h"

#include <QApplication>

#include "ui/TApplication.h"

void ApplicationMessageSink::Beep() {
  // Without a Qt application object nothing sounds.
  if (QApplication::instance()) QApplication::beep();
}

void ApplicationMessageSink::ShowMessage(const std::string& text, const std::string& caption,
                                         orrery::os::MessageIcon icon) {
  using orrery::os::MessageIcon;
  // There is always a single OK button; the icon becomes the matching MB_ICON flag, and None adds
  // no icon flag.
  int flags = MB_OK;
  switch (icon) {
    case MessageIcon::Error: flags |= MB_ICONERROR; break;
    case MessageIcon::Warning: flags |= MB_ICONEXCLAMATION; break;
    case MessageIcon::Information: flags |= MB_ICONINFORMATION; break;
    case MessageIcon::Question: flags |= MB_ICONQUESTION; break;
    case MessageIcon::None: break;
  }
  Application->MessageBox(text, caption, flags);
}
