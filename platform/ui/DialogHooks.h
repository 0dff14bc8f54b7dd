// Points where a test answers what would otherwise wait for a user: message boxes, modal forms,
// file and print dialogs. platform/ui/testing sets them; windows never touch them.
// Without an answer under the offscreen platform (no user can answer), a box or dialog is
// cancelled at once and reported on standard error, so a test never hangs.
#pragma once

#include <functional>
#include <optional>

#include "rtl/AnsiString.h"

class TForm;

struct MessageBoxRequest {
  AnsiString Text;
  AnsiString Caption;
  int Flags = 0;  // MB_* buttons | MB_ICON*
};

struct FileDialogRequest {
  bool Save = false;
  AnsiString Title;
  AnsiString Filter;
  int FilterIndex = 1;
  AnsiString InitialDir;
  AnsiString FileName;
  AnsiString DefaultExt;
};

struct FileDialogAnswer {
  AnsiString FileName;  // as the user would type it; the dialog applies DefaultExt and the rules
  int FilterIndex = 0;  // 0 keeps the dialog's
};

struct DialogHooks {
  // Returns the IDOK/IDYES/IDNO/IDCANCEL answer.
  std::function<int(const MessageBoxRequest&)> messageBox;
  // Runs inside the modal loop once the form is shown; ModalResult still mrNone afterwards
  // counts as mrCancel. Returns false to let the form run for real.
  std::function<bool(TForm&)> modalForm;
  // nullopt: the user cancelled.
  std::function<std::optional<FileDialogAnswer>(const FileDialogRequest&)> fileDialog;
  // Print and similar yes/no dialogs: whether the user confirmed.
  std::function<bool(const AnsiString& dialogKind)> confirmDialog;
};

DialogHooks& Hooks();
// True when no user can answer a dialog (the offscreen platform).
bool Unattended();
