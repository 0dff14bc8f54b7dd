// What OK of the Configure Tools dialog stores: the three general tools' programs as typed and
// the integrated tools' default programs, in the application INI and in the main window's tool
// paths.
#pragma once

#include "engines/settings/SettingsRecords.h"
#include "rtl/AnsiString.h"

class TIniFile;

struct GeneralToolPaths {
  AnsiString Calculator;
  AnsiString HexEditor;
  AnsiString TextEditor;
};

// [External Tools] from the general tools, then [Integrated Tools]: the default programs for
// InstallDir, which becomes the program folder first when it is empty (in memory only), and
// below it the fixed debugger and disassembler; then the tool paths.
// A write that fails raises and leaves the members unchanged from there on.
void StoreToolConfiguration(TIniFile& appIni, const GeneralToolPaths& general, const AnsiString& programFolder,
                            SettingsRecords& settings);
