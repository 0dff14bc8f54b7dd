// The fields of a project that opening its project.ini sets: declared once here, shared by the
// main window's project record and the plain record the project logic fills.
#pragma once

#include "rtl/AnsiString.h"

struct ProjectFields {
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
};
