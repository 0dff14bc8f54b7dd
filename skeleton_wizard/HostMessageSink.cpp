// Beeps and message boxes through the host's Qt application.
#include "HostMessageSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include "ansitext/AnsiText.h"

namespace framewright {

namespace {

// A box may only be shown by the thread of an existing QApplication; a plain QCoreApplication
// or a worker thread gets the text on standard error.
bool CanShowWindows() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  return app && QThread::currentThread() == app->thread();
}

QMessageBox::Icon BoxIcon(orrery::os::MessageIcon icon) {
  switch (icon) {
    case orrery::os::MessageIcon::Error: return QMessageBox::Critical;
    case orrery::os::MessageIcon::Warning: return QMessageBox::Warning;
    case orrery::os::MessageIcon::Information: return QMessageBox::Information;
    case orrery::os::MessageIcon::Question: return QMessageBox::Question;
    case orrery::os::MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void HostMessageSink::Beep() {
  if (CanShowWindows()) {
    QApplication::beep();
  } else {
    m_withoutWindows.Beep();
  }
}

void HostMessageSink::ShowMessage(const std::string& text, const std::string& caption, orrery::os::MessageIcon icon) {
  if (!CanShowWindows()) {
    m_withoutWindows.ShowMessage(text, caption, icon);
    return;
  }
  // Valid UTF-8 is shown as UTF-8, any other bytes as Windows-1252.
  QMessageBox box(BoxIcon(icon), ToQString(caption), ToQString(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace framewright
