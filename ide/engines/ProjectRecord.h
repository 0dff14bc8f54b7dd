// The project as project.ini describes it: the fields of the main window's project record that
// reading and creating a project set, as plain data the project logic fills without a window.
#pragma once

#include <vector>

#include "rtl/AnsiString.h"

struct ProjectRecord {
  int Win32Target = 0;
  AnsiString ProjectTitle;
  AnsiString ProjectFile;  // the project.ini the record came from or goes to
  AnsiString ProjectPath;
  AnsiString ProjectAssembler;
  AnsiString MakeFile;
  AnsiString DefFile;
  AnsiString RcFile;
  AnsiString MainProcFile;
  AnsiString MainDataFile;
  AnsiString WinMainFile;
  AnsiString MainAsmFile;
  AnsiString UserProcFile;
  std::vector<AnsiString> AsmModules;  // key names of their sections, in file order
  std::vector<AnsiString> IncModules;
  std::vector<AnsiString> RcModules;
};
