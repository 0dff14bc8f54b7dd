// ProgressScope: makes, shows and deletes the one TWorking window.
#include "code_library/ProgressScope.h"

#include <QApplication>
#include <QThread>

#include "code_library/Progress.h"

ProgressScope::ProgressScope() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (application == nullptr || Working != nullptr) return;
  if (QThread::currentThread() != application->thread()) return;
  m_window = std::make_unique<TWorking>();
  Working = m_window.get();
  m_window->show();
  m_window->repaint();
}

ProgressScope::~ProgressScope() {
  if (m_window) Working = nullptr;
}

void ProgressScope::Step() {
  if (m_window) m_window->StepIt();
}
