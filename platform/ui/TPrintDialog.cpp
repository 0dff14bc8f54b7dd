// Print dialogs.
#include "ui/TPrintDialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <cstdio>

#include "ui/DialogHooks.h"

QPrinter* Printer() {
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);  // kept for the whole run
  return printer;
}

namespace {
// The test's answer, or false when nobody can answer; nullopt: ask the user.
std::optional<bool> Answered(const char* kind) {
  if (Hooks().confirmDialog) return Hooks().confirmDialog(kind);
  if (Unattended()) {
    std::fprintf(stderr, "unanswered %s dialog cancelled\n", kind);
    return false;
  }
  return std::nullopt;
}
}  // namespace

bool TPrintDialog::Execute() {
  if (auto answer = Answered("print")) return *answer;
  QPrintDialog dialog(Printer());
  return dialog.exec() == QDialog::Accepted;
}

bool TPrinterSetupDialog::Execute() {
  if (auto answer = Answered("printer setup")) return *answer;
  QPageSetupDialog dialog(Printer());
  return dialog.exec() == QDialog::Accepted;
}
