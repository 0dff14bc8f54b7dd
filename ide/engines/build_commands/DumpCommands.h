// The Tools > Dumpbin commands as data: each item's name, caption and the switch text the dump
// tool gets, and the parameter strings built from them.
#pragma once

#include <array>

#include "rtl/AnsiString.h"

struct DumpCommandInfo {
  const char* itemName;
  const char* caption;
  // Ends with a blank; the file to dump follows it.
  const char* switchText;
};

extern const std::array<DumpCommandInfo, 18> kDumpCommands;

// The dump tool's working folder: Tools/Dump below installDir.
AnsiString DumpFolder(const AnsiString& installDir);
// The report the dump tool writes there: folder + "/dump_out.txt".
AnsiString DumpOutputFile(const AnsiString& dumpFolder);

// One argument for a started program, quoted by the Windows rules when it needs it, so the
// argument splitting gives back exactly `argument` (blanks, tabs, quotes and all).
AnsiString QuoteArgument(const AnsiString& argument);

// The dump tool's parameters: the switch text followed by the chosen file as one argument.
AnsiString DumpParameters(const DumpCommandInfo& command, const AnsiString& fileName);
