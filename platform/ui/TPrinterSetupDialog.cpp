// The printer set-up dialog.
#include "ui/TPrinterSetupDialog.h"

#include <QPageSetupDialog>

#include "ui/TPrintDialog.h"

bool TPrinterSetupDialog::Execute() {
  // A test hook or an unattended run answers without showing anything; otherwise the page set-up
  // edits the shared printer.
  if (auto answer = AnsweredDialog("printer setup")) return *answer;
  QPageSetupDialog dialog(Printer());
  return dialog.exec() == QDialog::Accepted;
}
