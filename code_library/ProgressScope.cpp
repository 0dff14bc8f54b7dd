// ProgressScope: makes, shows and deletes the one TWorking window.
#include "code_library/ProgressScope.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>

#include "code_library/Progress.h"

ProgressScope::ProgressScope() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (application == nullptr || Working != nullptr) return;
  if (QThread::currentThread() != application->thread()) return;
  m_window = std::make_unique<TWorking>();
  Working = m_window.get();
  m_window->show();
  // Compressing pumps no messages; only the window system's own events (the window's first
  // exposure) are let through once, so that the bar shows at all. Input waits until the end.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  m_window->repaint();
}

ProgressScope::~ProgressScope() {
  if (m_window) Working = nullptr;
}

void ProgressScope::Step() {
  if (m_window) m_window->StepIt();
}
