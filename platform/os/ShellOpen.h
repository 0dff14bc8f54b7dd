// "open" of a file, as the system asks the desktop shell for it: a program is started detached,
// a document or folder is handed to the desktop's opener (xdg-open).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "os/Process.h"
#include "rtl/Result.h"

// What "open" started: the program, which the caller may watch to learn how it ended (or drop:
// it runs on), and the file started, the program itself or the desktop's opener. A stand-in
// for "open" in tests may start nothing and leave the process null.
struct ShellStarted {
  std::unique_ptr<Process> process;
  std::string program;
};

// `file` is an executable file (taken from the current folder when relative), a bare program
// name found on PATH, or a document or folder. A program is started detached in `folder`
// (empty: the current one) with `parameters` split by the Windows rules; a document or folder
// goes to xdg-open and `parameters` are not used. Fails as Missing when `file` names nothing that
// can be opened, or there is no xdg-open for it (the failure then says so), as NotStarted when
// the program did not start.
Result<ShellStarted> ShellOpen(std::string_view file, std::string_view parameters, std::string_view folder);
