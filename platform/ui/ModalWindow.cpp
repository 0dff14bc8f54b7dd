// Modal windows above their owners.
#include "ui/ModalWindow.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/TApplication.h"
#include "ui/TForm.h"

QWidget* ModalOwner(const QWidget& modal) {
  for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
    if (candidate != nullptr && candidate->window() != &modal && candidate->isVisible()) return candidate->window();
  }
  TForm* main = Application->MainForm();
  if (main != nullptr && main->Visible() && main->Widget() != &modal) return main->Widget();
  return nullptr;
}

void OpenAboveOwner(QWidget& modal) {
  if (QWidget* owner = ModalOwner(modal)) {
    // Both native windows must exist for the tie; a parent widget would instead make the modal
    // window a child that goes when the owner goes, even while its modal run is on the stack.
    modal.winId();
    owner->winId();
    modal.windowHandle()->setTransientParent(owner->windowHandle());
  }
  // A window manager that maps the window without giving it the keyboard stacks it under the
  // window that has it; once mapped, it is asked for both.
  QTimer::singleShot(0, &modal, [&modal] {
    if (!modal.isVisible()) return;
    modal.raise();
    modal.activateWindow();
  });
}

void EndModalOwnership(QWidget& modal) {
  if (QWindow* handle = modal.windowHandle()) handle->setTransientParent(nullptr);
}
