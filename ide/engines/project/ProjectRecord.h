// The project as project.ini describes it: the fields of the main window's project record that
// reading and creating a project set, as plain data the project logic fills without a window.
#pragma once

#include <vector>

#include "engines/settings/SettingsRecords.h"
#include "engines/settings/ProjectFields.h"
#include "rtl/AnsiString.h"

struct ProjectRecord : ProjectFields {
  int Win32Target = 0;
  AnsiString ProjectTitle;
  std::vector<AnsiString> AsmModules;  // key names of their sections, in file order
  std::vector<AnsiString> IncModules;
  std::vector<AnsiString> RcModules;
};

// Between a plain record and the main window's project record, which holds the same fields and
// the module lists as TStringList pointers.
namespace ProjectRecordFields {

// What opening a project sets: everything but ProjectTitle, Win32Target and ProjectOpen.
void StoreOpened(const ProjectRecord& from, SettingsRecords::PROJSTRUCT& to);

// What the new-project wizard sets once the project has been written.
void StoreCreated(const ProjectRecord& from, SettingsRecords::PROJSTRUCT& to);

// The window's record as plain data, for the module tree and Modules Add.
ProjectRecord Load(const SettingsRecords::PROJSTRUCT& from);

}  // namespace ProjectRecordFields
