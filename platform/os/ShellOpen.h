// "open" of a file, as the system asks the desktop shell for it: a program is started detached,
// a document or folder is handed to the desktop's opener (xdg-open).
#pragma once

#include <string_view>

#include "rtl/Result.h"

// `file` is an executable file (taken from the current folder when relative), a bare program
// name found on PATH, or a document or folder. A program is started detached in `folder`
// (empty: the current one) with `parameters` split by the Windows rules; a document or folder
// goes to xdg-open and `parameters` are not used. Fails as Missing when `file` names nothing that
// can be opened (or there is no xdg-open for it), as NotStarted when the program did not start.
Result<void> ShellOpen(std::string_view file, std::string_view parameters, std::string_view folder);
