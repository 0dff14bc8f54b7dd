// The new-project wizard's plan.
#include "engines/project/AsmWizPlan.h"

#include "engines/project/ProjectIni.h"
#include "engines/settings/CompilersIni.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

// The name is only tested through Trim for emptiness and is used untrimmed afterwards; "." or ".."
// would join to the location itself or its parent instead of a new folder.
void CheckProjectName(const AnsiString& name) {
  if (Trim(name).empty()) throw Exception("Please enter a project name.");
  if (name.find_first_of("/\\") != AnsiString::npos) {
    throw Exception("The project name \"" + name + "\" must not contain \"/\" or \"\\\".");
  }
  if (name == "." || name == "..") throw Exception("The project name \"" + name + "\" is not a folder name.");
}

// Module paths become keys of [ASM Modules] in project.ini, so each one must pass the key rules
// that the message lists.
void CheckHoldableAsKey(const AnsiString& path) {
  if (!TIniFile::CanHoldKey(path)) {
    throw Exception("The file \"" + path +
                    "\" cannot be listed in project.ini: a path there must not hold \"=\" "
                    "or a line break, nor start with \";\" or \"[\".");
  }
}

// project.ini keeps each command on one line: a value read from compilers.ini that holds a NUL
// cannot be stored there (a carriage return or line feed already ends the line it was read from).
AnsiString StorableCommand(const TIniFile& compilers, const AnsiString& section, const char* key) {
  // A missing section or key yields kCompilerNotFound, which passes the check, so the project is
  // still written with that text as its command.
  AnsiString value = compilers.ReadString(section, key, AsmWizPlan::kCompilerNotFound);
  if (TIniFile::CanHoldValue(value)) return value;
  // Anything CanHoldValue refuses is reported as a NUL when one is present, else as a line break.
  const char* what = value.find('\0') != AnsiString::npos ? "a NUL character" : "a line break";
  throw Exception("The \"" + AnsiString(key) + "\" value of [" + section + "] in " + compilers.FileName + " holds " +
                  what + ", which project.ini cannot store.");
}

void SaveLines(const std::vector<AnsiString>& lines, const AnsiString& fileName) {
  TStringList list;
  for (const auto& line : lines) list.Add(line);
  list.SaveToFile(fileName);
}

}  // namespace

// The name is checked before the location, so with both empty the name's message is the one
// raised.
AsmWizPlan::AsmWizPlan(AsmWizChoices choices) : m_choices(std::move(choices)) {
  CheckProjectName(m_choices.ProjectName);
  if (Trim(m_choices.Location).empty()) throw Exception("Please enter a location for the project.");
  // Location and name become Path and Title in project.ini, and the assembler its Assembler value,
  // so each must fit on one value line.
  for (const AnsiString* text : {&m_choices.Location, &m_choices.ProjectName, &m_choices.Assembler}) {
    if (!TIniFile::CanHoldValue(*text)) {
      throw Exception("The location, the project name and the assembler must each be one line.");
    }
  }
  m_projectPath = JoinFilePath(m_choices.Location, m_choices.ProjectName);
  for (const auto& module : m_choices.Modules) CheckHoldableAsKey(module);
  // The generated files share m_projectPath as prefix, so checking MainCode.asm's full path tests
  // that prefix as a key.
  CheckHoldableAsKey(MainAsmFile());
}

// Console, and any value outside the three targets, gives "AsmSetup".
const char* AsmWizPlan::SetupBlockName() const {
  switch (m_choices.Target) {
    case AsmWizTarget::Win32Exe: return "WinAsmSetup";
    case AsmWizTarget::Win32Dll: return "DllAsmSetup";
    case AsmWizTarget::Console: break;
  }
  return "AsmSetup";
}

std::vector<AnsiString> AsmWizPlan::MainDataLines() const {
  std::vector<AnsiString> lines{".data"};
  // Both Win32Exe and Win32Dll make Win32Target 1 and get the include; a console data module is
  // the bare ".data" line.
  if (Win32Target() != 0) lines.emplace_back("INCLUDE WIN32.INC");
  return lines;
}

std::string AsmWizPlan::ProjectHostFolder() const {
  return JoinFilePath(HostPath(m_choices.Location), m_choices.ProjectName);
}

std::vector<AnsiString> AsmWizPlan::ExistingFiles() const {
  std::vector<AnsiString> existing;
  // Only the folder spelled exactly as typed counts; without it nothing is reported, even if files
  // exist under a folder differing in case.
  if (!DirectoryExists(ProjectHostFolder(), LetterCase::AsGiven)) return existing;
  for (const auto& file : {MainAsmFile(), MainDataFile(), UserProcFile(), ProjectFile()}) {
    if (FileExists(file)) existing.push_back(file);
  }
  return existing;
}

std::vector<AnsiString> AsmWizPlan::GenerateMainModules(
    const std::optional<std::vector<AnsiString>>& setupBlockLines) const {
  // Once the folder exists under the typed name, every file joined to m_projectPath maps into it.
  std::string folder = ProjectHostFolder();
  // CreateDir fails on a folder that already exists; the DirectoryExists test accepts that case,
  // so only a folder that is still absent raises, naming the project path.
  if (!CreateDir(folder, LetterCase::AsGiven) && !DirectoryExists(folder, LetterCase::AsGiven)) {
    throw EInOutError("Cannot create folder " + m_projectPath);
  }
  // Without the setup block MainCode.asm is not written, and ModulesToWrite(false) leaves it out
  // of the returned list.
  if (setupBlockLines) SaveLines(*setupBlockLines, MainAsmFile());
  SaveLines(MainDataLines(), MainDataFile());
  SaveLines({kUserProcLine}, UserProcFile());
  return ModulesToWrite(setupBlockLines.has_value());
}

std::vector<AnsiString> AsmWizPlan::ModulesToWrite(bool withMainCode) const {
  std::vector<AnsiString> modules = m_choices.Modules;
  if (withMainCode) modules.push_back(MainAsmFile());
  modules.push_back(MainDataFile());
  modules.push_back(UserProcFile());
  return modules;
}

// With Compile "tasm /ml", Link "tlink" and the one module "/p/Demo/a.asm", the results are "tasm
// /ml /p/Demo/a.asm" and "tlink a.o".
AsmWizCommands AsmWizPlan::Commands(const AnsiString& compilersIni, const std::vector<AnsiString>& asmModules) const {
  TIniFile ini(compilersIni);
  AsmWizCommands commands{StorableCommand(ini, m_choices.Assembler, CompilersIniKey::Compile),
                          StorableCommand(ini, m_choices.Assembler, CompilersIniKey::Link)};
  for (const auto& module : asmModules) {
    commands.CompileString += " " + module;
    commands.LinkString += " " + ChangeFileExt(ExtractFileName(module), ".o");
  }
  return commands;
}

// Fields not set here (DefFile, MakeFile, WinMainFile, MainProcFile, RcFile and the INC and RC
// lists) keep their defaults.
ProjectRecord AsmWizPlan::Record(const std::vector<AnsiString>& asmModules) const {
  ProjectRecord project;
  project.ProjectAssembler = m_choices.Assembler;
  project.ProjectTitle = m_choices.ProjectName;
  project.Win32Target = Win32Target();
  project.ProjectPath = m_projectPath;
  project.AsmModules = asmModules;
  project.MainDataFile = MainDataFile();
  project.MainAsmFile = MainAsmFile();
  project.UserProcFile = UserProcFile();
  project.ProjectFile = ProjectFile();
  return project;
}

ProjectRecord AsmWizPlan::Create(const std::optional<std::vector<AnsiString>>& setupBlockLines,
                                 const AnsiString& compilersIni) const {
  // The commands are read, and refused when project.ini could not hold them, before anything
  // is written.
  AsmWizCommands commands = Commands(compilersIni, ModulesToWrite(setupBlockLines.has_value()));
  // Modules are written before project.ini, so a throw while writing them leaves any older
  // project.ini untouched.
  std::vector<AnsiString> modules = GenerateMainModules(setupBlockLines);
  ProjectRecord project = Record(modules);
  ProjectIni::WriteNewProject(project, commands.CompileString, commands.LinkString);
  return project;
}
