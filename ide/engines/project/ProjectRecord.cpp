// Copying a project between the plain record and the main window's project record.
#include "engines/project/ProjectRecord.h"

#include "rtl/TStringList.h"

namespace ProjectRecordFields {
namespace {

// Clears the list before adding, so the window's list ends up holding exactly the record's entries
// in the record's order. The list must already exist, because it is used without a null check.
void FillList(TStringList* list, const std::vector<AnsiString>& items) {
  list->Clear();
  for (const auto& item : items) list->Add(item);
}

// A null list gives an empty vector, so a record can be loaded before the window has made its
// lists. Otherwise the entries are copied in list order.
std::vector<AnsiString> ItemsOf(const TStringList* list) {
  return list ? std::vector<AnsiString>(list->begin(), list->end()) : std::vector<AnsiString>();
}

}  // namespace

// Assigning through the ProjectFields base copies only the shared base fields. The three lists are
// then refilled from the record.
void StoreOpened(const ProjectRecord& from, SettingsRecords::PROJSTRUCT& to) {
  static_cast<ProjectFields&>(to) = from;
  FillList(to.AsmModules, from.AsmModules);
  FillList(to.IncModules, from.IncModules);
  FillList(to.RcModules, from.RcModules);
}

// Sets only these fields and the asm module list. IncModules, RcModules, MakeFile, DefFile,
// RcFile, MainProcFile, WinMainFile and ProjectOpen keep whatever the window's record held.
void StoreCreated(const ProjectRecord& from, SettingsRecords::PROJSTRUCT& to) {
  to.ProjectAssembler = from.ProjectAssembler;
  to.ProjectTitle = from.ProjectTitle;
  to.Win32Target = from.Win32Target;
  to.ProjectPath = from.ProjectPath;
  FillList(to.AsmModules, from.AsmModules);
  to.MainDataFile = from.MainDataFile;
  to.MainAsmFile = from.MainAsmFile;
  to.UserProcFile = from.UserProcFile;
  to.ProjectFile = from.ProjectFile;
}

// ProjectOpen has no field in the plain record, so it is not carried over.
ProjectRecord Load(const SettingsRecords::PROJSTRUCT& from) {
  ProjectRecord record;
  static_cast<ProjectFields&>(record) = from;
  record.Win32Target = from.Win32Target;
  record.ProjectTitle = from.ProjectTitle;
  record.AsmModules = ItemsOf(from.AsmModules);
  record.IncModules = ItemsOf(from.IncModules);
  record.RcModules = ItemsOf(from.RcModules);
  return record;
}

}  // namespace ProjectRecordFields
