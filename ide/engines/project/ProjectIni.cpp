// project.ini reading and writing.
#include "engines/project/ProjectIni.h"

#include "engines/project/ProjectPaths.h"
#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

// Module lists hold only key names: their values are empty, so the section's key names in file
// order are the list.
std::vector<AnsiString> KeyNames(const TIniFile& ini, const char* section) {
  TStringList keys;
  ini.ReadSection(section, &keys);
  return {keys.begin(), keys.end()};
}

// The record's own list is returned by reference so the caller can replace it; Asm, and any value
// outside the three, selects AsmModules.
std::vector<AnsiString>& ListFor(ProjectRecord& project, ProjectIni::ModuleSection section) {
  switch (section) {
    case ProjectIni::ModuleSection::Inc: return project.IncModules;
    case ProjectIni::ModuleSection::Rc: return project.RcModules;
    case ProjectIni::ModuleSection::Asm: break;
  }
  return project.AsmModules;
}

}  // namespace

// ProjectFile is the name passed in, not read from the file; Path falls back to projectsDir and
// every main-module key to empty text.
ProjectRecord ProjectIni::Read(const AnsiString& fileName, const AnsiString& projectsDir) {
  TIniFile ini(fileName);
  ProjectRecord project;
  project.ProjectFile = fileName;
  project.ProjectPath = ini.ReadString(kSettings, "Path", projectsDir);
  project.ProjectAssembler = ini.ReadString(kSettings, "Assembler", kDefaultAssembler);
  project.DefFile = ini.ReadString(kMainModules, "DEF", "");
  project.MakeFile = ini.ReadString(kMainModules, "Makefile", "");
  project.WinMainFile = ini.ReadString(kMainModules, "WinMain", "");
  project.MainAsmFile = ini.ReadString(kMainModules, "MainASM", "");
  project.MainDataFile = ini.ReadString(kMainModules, "MainDATA", "");
  project.MainProcFile = ini.ReadString(kMainModules, "MainPROC", "");
  project.UserProcFile = ini.ReadString(kMainModules, "UserPROC", "");
  project.RcFile = ini.ReadString(kMainModules, "RC", "");
  project.AsmModules = KeyNames(ini, kAsmModules);
  project.IncModules = KeyNames(ini, kIncModules);
  project.RcModules = KeyNames(ini, kRcModules);
  return project;
}

// Win32Target is stored as "1" or "0" only, any non-zero value giving "1".
void ProjectIni::WriteNewProject(const ProjectRecord& project, const AnsiString& compileString,
                                 const AnsiString& linkString) {
  // clang-format off
  std::vector<TIniFile::Entry> entries{
      {kSettings, "Path", project.ProjectPath},
      {kSettings, "Assembler", project.ProjectAssembler},
      {kSettings, "CompileString", compileString},
      {kSettings, "LinkString", linkString},
      {kSettings, "Title", project.ProjectTitle},
      {kSettings, "IsWin32", project.Win32Target != 0 ? "1" : "0"},
      {kMainModules, "MainASM", project.MainAsmFile},
      {kMainModules, "MainDATA", project.MainDataFile},
      {kMainModules, "UserPROC", project.UserProcFile},
  };
  // clang-format on
  for (const auto& module : project.AsmModules) entries.push_back({kAsmModules, module, ""});
  // [ASM Modules] is the wizard's list alone, so a module an earlier run listed does not stay
  // in the project; what the user added elsewhere in the file does.
  TIniFile(project.ProjectFile).WriteEntries(entries, {kAsmModules});
}

// Only the last extension counts: "Menu.RC" selects Rc, "Menu.rc.bak" and a name with no extension
// select Asm.
ProjectIni::ModuleSection ProjectIni::SectionFor(const AnsiString& moduleFile) {
  AnsiString extension = ExtractFileExt(moduleFile);
  if (SameText(extension, ".rc")) return ModuleSection::Rc;
  if (SameText(extension, ".inc")) return ModuleSection::Inc;
  return ModuleSection::Asm;
}

const char* ProjectIni::SectionName(ModuleSection section) {
  switch (section) {
    case ModuleSection::Inc: return kIncModules;
    case ModuleSection::Rc: return kRcModules;
    case ModuleSection::Asm: break;
  }
  return kAsmModules;
}

// The section is chosen from the file as given, before StoredModuleName may make the stored name
// relative.
ProjectIni::ModuleSection ProjectIni::AddModule(ProjectRecord& project, const AnsiString& moduleFile) {
  ModuleSection section = SectionFor(moduleFile);
  TIniFile ini(project.ProjectFile);
  ini.WriteString(SectionName(section), StoredModuleName(project.ProjectFile, moduleFile), "");
  // Refilling from the file instead of appending keeps the list equal to the section: adding a
  // module already listed rewrites its key, so the list does not grow.
  ListFor(project, section) = KeyNames(ini, SectionName(section));
  return section;
}

// Order is project.ini, then DEF, Makefile, WinMain, MainASM, MainDATA, MainPROC, UserPROC and RC,
// then the ASM, INC and RC lists; empty values are skipped and duplicates are not removed.
std::vector<AnsiString> ProjectIni::NamedFiles(const ProjectRecord& project) {
  std::vector<AnsiString> files;
  auto add = [&](const AnsiString& stored) {
    if (!stored.empty()) files.push_back(ResolveProjectPath(project.ProjectFile, stored));
  };
  for (const AnsiString* stored :
       {&project.ProjectFile, &project.DefFile, &project.MakeFile, &project.WinMainFile, &project.MainAsmFile,
        &project.MainDataFile, &project.MainProcFile, &project.UserProcFile, &project.RcFile})
    add(*stored);
  for (const auto* list : {&project.AsmModules, &project.IncModules, &project.RcModules})
    for (const AnsiString& module : *list) add(module);
  return files;
}

// MainDATA, DEF, Makefile and RC are never opened from here, even when named.
std::vector<AnsiString> ProjectIni::EditorModules(const ProjectRecord& project) {
  std::vector<AnsiString> modules;
  for (const AnsiString* stored :
       {&project.WinMainFile, &project.MainAsmFile, &project.MainProcFile, &project.UserProcFile}) {
    if (!stored->empty()) modules.push_back(ResolveProjectPath(project.ProjectFile, *stored));
  }
  return modules;
}
