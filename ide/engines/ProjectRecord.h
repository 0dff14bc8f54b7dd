// The project as project.ini describes it: the fields of the main window's project record that
// reading and creating a project set, as plain data the project logic fills without a window.
#pragma once

#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/TStringList.h"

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

// Bridges to the main window's project record (PROJSTRUCT: the same field names, the module
// lists as TStringList pointers), kept as templates so this header needs no window.
namespace ProjectRecordFields {

inline void FillList(TStringList* list, const std::vector<AnsiString>& items) {
  list->Clear();
  for (const auto& item : items) list->Add(item);
}

// What opening a project sets: everything but ProjectTitle, Win32Target and ProjectOpen.
template <class Projstruct>
void StoreOpened(const ProjectRecord& from, Projstruct& to) {
  to.ProjectFile = from.ProjectFile;
  to.ProjectPath = from.ProjectPath;
  to.ProjectAssembler = from.ProjectAssembler;
  to.DefFile = from.DefFile;
  to.MakeFile = from.MakeFile;
  to.WinMainFile = from.WinMainFile;
  to.MainAsmFile = from.MainAsmFile;
  to.MainDataFile = from.MainDataFile;
  to.MainProcFile = from.MainProcFile;
  to.UserProcFile = from.UserProcFile;
  to.RcFile = from.RcFile;
  FillList(to.AsmModules, from.AsmModules);
  FillList(to.IncModules, from.IncModules);
  FillList(to.RcModules, from.RcModules);
}

// What the new-project wizard sets once the project has been written.
template <class Projstruct>
void StoreCreated(const ProjectRecord& from, Projstruct& to) {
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

// The window's record as plain data, for the module tree and Modules Add.
template <class Projstruct>
ProjectRecord Load(const Projstruct& from) {
  ProjectRecord record;
  record.Win32Target = from.Win32Target;
  record.ProjectTitle = from.ProjectTitle;
  record.ProjectFile = from.ProjectFile;
  record.ProjectPath = from.ProjectPath;
  record.ProjectAssembler = from.ProjectAssembler;
  record.MakeFile = from.MakeFile;
  record.DefFile = from.DefFile;
  record.RcFile = from.RcFile;
  record.MainProcFile = from.MainProcFile;
  record.MainDataFile = from.MainDataFile;
  record.WinMainFile = from.WinMainFile;
  record.MainAsmFile = from.MainAsmFile;
  record.UserProcFile = from.UserProcFile;
  auto items = [](const TStringList* list) {
    return list ? std::vector<AnsiString>(list->begin(), list->end()) : std::vector<AnsiString>();
  };
  record.AsmModules = items(from.AsmModules);
  record.IncModules = items(from.IncModules);
  record.RcModules = items(from.RcModules);
  return record;
}

}  // namespace ProjectRecordFields
