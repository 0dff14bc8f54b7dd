// Print dialogs.
#include "ui/TPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <cstdio>

#include "ui/DialogHooks.h"

QPrinter* Printer() {
  // The printer is made on the first call and never deleted, so its settings carry over from one
  // dialog to the next.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);  // kept for the whole run
  return printer;
}

std::optional<bool> AnsweredDialog(const char* kind) {
  // A test hook's answer comes first; an unattended run without one cancels and reports on stderr;
  // otherwise nullopt lets the real dialog run.
  if (Hooks().confirmDialog) return Hooks().confirmDialog(kind);
  if (Unattended()) {
    std::fprintf(stderr, "unanswered %s dialog cancelled\n", kind);
    return false;
  }
  return std::nullopt;
}

bool TPrintDialog::Execute() {
  if (auto answer = AnsweredDialog("print")) return *answer;
  QPrintDialog dialog(Printer());
  return dialog.exec() == QDialog::Accepted;
}
