// The application INI: where it lies, how start-up reads it into the settings records, and the
// two steps of the product configuration dialog (first-run defaults, storing the folders).
#pragma once

#include "engines/settings/SettingsRecords.h"
#include "rtl/AnsiString.h"

class TIniFile;

// The assembler that settings name when they name none: the compilers.ini section the program
// ships, so a first run can compile.
inline constexpr const char* kShippedAssembler = "NASM";

// The program file's path with its extension replaced by ".INI".
AnsiString AppIniPath(const AnsiString& exeName);
// The folder of the program file, with its trailing separator.
AnsiString ProgramFolder(const AnsiString& exeName);

// Reads every setting in the fixed order, assigning each value before the next read so that a
// later default builds on the values already read. An exception leaves the members read so far
// set and the rest as they were.
void ReadAppSettingsFrom(TIniFile& ini, const AnsiString& programFolder, SettingsRecords& settings);

// The defaults the configuration dialog fills in when it opens; fileInstall and fileModules are
// what the application INI holds under [Main] "Install" and "Modules" (empty when missing).
// Changes the records in memory only.
void FillFirstRunDefaults(const AnsiString& fileInstall, const AnsiString& fileModules, const AnsiString& programFolder,
                          SettingsRecords& settings);

// The configuration dialog's OK: takes the three folders as typed, derives the module folders
// from the modules folder and writes [Main] and the [Defaults] folder keys, nothing else.
void StoreConfiguredFolders(TIniFile& ini, const AnsiString& installDir, const AnsiString& projectsDir,
                            const AnsiString& modulesDir, SettingsRecords& settings);
