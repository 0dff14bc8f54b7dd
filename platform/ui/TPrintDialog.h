// TPrintDialog: the print dialog over the shared printer (Printer()); Execute returns whether the
// user chose to print.
#pragma once

#include <optional>

#include "ui/TComponent.h"

class QPrinter;

// The one printer of the program.
QPrinter* Printer();
// A test's answer to a dialog of that kind, false when nobody can answer, nullopt: ask the user.
std::optional<bool> AnsweredDialog(const char* kind);

class TPrintDialog : public TComponent {
public:
  explicit TPrintDialog(TComponent* AOwner) : TComponent(AOwner) {}
  bool Execute();
};
