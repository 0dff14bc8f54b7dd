// TPrintDialog: the print dialog over the shared printer (Printer()); Execute returns whether the
// user chose to print. TPrinterSetupDialog: the page set-up of the same printer.
#pragma once

#include "ui/TComponent.h"

class QPrinter;

QPrinter* Printer();

class TPrintDialog : public TComponent {
public:
  explicit TPrintDialog(TComponent* AOwner) : TComponent(AOwner) {}
  bool Execute();
};

class TPrinterSetupDialog : public TComponent {
public:
  explicit TPrinterSetupDialog(TComponent* AOwner) : TComponent(AOwner) {}
  bool Execute();
};
