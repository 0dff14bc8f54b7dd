// The new-project wizard's plan: from the user's choices, the project folder and its files, the
// target's setup block and data lines, the compile and link command lines, and the writing of
// the generated modules and project.ini, all without a window.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engines/project/ProjectRecord.h"
#include "rtl/AnsiString.h"
#include "rtl/SysUtils.h"

enum class AsmWizTarget { Win32Exe, Win32Dll, Console };

struct AsmWizChoices {
  AnsiString Location;  // parent folder of the project folder
  AnsiString ProjectName;
  AnsiString Assembler;  // a section of compilers.ini, or any typed name
  AsmWizTarget Target = AsmWizTarget::Win32Exe;
  std::vector<AnsiString> Modules;  // listed module files, full paths, in list order
};

struct AsmWizCommands {
  AnsiString CompileString;
  AnsiString LinkString;
};

class AsmWizPlan {
public:
  static constexpr const char* kCompilerNotFound = "Compiler Not Found!";
  static constexpr const char* kUserProcLine = "; Add user and system procedures called by the main code here";

  // Raises Exception with a message for the user when the choices cannot make a project: a
  // name that is empty, holds "/" or "\" or is "." or "..", an empty location, a line break in
  // a field, or a path that project.ini could not hold as a key.
  explicit AsmWizPlan(AsmWizChoices choices);

  // The location followed by the name, with a "/" between them unless the location already ends
  // with a separator; the project's files are joined to it the same way.
  const AnsiString& ProjectPath() const { return m_projectPath; }
  AnsiString MainAsmFile() const { return JoinFilePath(m_projectPath, "MainCode.asm"); }
  AnsiString MainDataFile() const { return JoinFilePath(m_projectPath, "MainData.asm"); }
  AnsiString UserProcFile() const { return JoinFilePath(m_projectPath, "UserProc.asm"); }
  AnsiString ProjectFile() const { return JoinFilePath(m_projectPath, "project.ini"); }

  // "WinAsmSetup", "DllAsmSetup" or "AsmSetup": the block of asmcode.scr that becomes MainCode.asm.
  const char* SetupBlockName() const;
  int Win32Target() const { return m_choices.Target == AsmWizTarget::Console ? 0 : 1; }
  std::vector<AnsiString> MainDataLines() const;

  // The ones of MainCode.asm, MainData.asm, UserProc.asm and project.ini that exist already, in
  // a project folder spelled exactly as the name typed: on Linux "Demo" beside "demo" is a new
  // project, not the old one.
  std::vector<AnsiString> ExistingFiles() const;

  // Creates the project folder (one level) and writes the modules, each line ended by CR LF:
  // MainCode.asm from `setupBlockLines` only when asmcode.scr had the block, then MainData.asm
  // and UserProc.asm. Returns the project's module list: the listed modules, then the written
  // ones. A failure raises with the folder's or the file's name.
  std::vector<AnsiString> GenerateMainModules(const std::optional<std::vector<AnsiString>>& setupBlockLines) const;

  // The project's module list as GenerateMainModules returns it, without writing anything.
  std::vector<AnsiString> ModulesToWrite(bool withMainCode) const;

  // The "Compile" and "Link" values of the assembler's section of `compilersIni` ("Compiler
  // Not Found!" when absent), each followed by one blank and a module per module: the path as
  // listed for compiling, the bare file name with ".o" for linking. A value that project.ini
  // could not hold (a NUL) raises Exception naming the key and the cause.
  AsmWizCommands Commands(const AnsiString& compilersIni, const std::vector<AnsiString>& asmModules) const;

  // The fields of the project record that the wizard sets.
  ProjectRecord Record(const std::vector<AnsiString>& asmModules) const;

  // The whole creation once the user has agreed to replace what exists: the modules, the command
  // lines, project.ini. Returns the new project's record; on a failure it raises and writes no
  // project.ini, so the caller keeps its record as it was. Commands that project.ini could not
  // hold are refused before any file is written.
  ProjectRecord Create(const std::optional<std::vector<AnsiString>>& setupBlockLines,
                       const AnsiString& compilersIni) const;

private:
  // The project folder on the host: the location as found on disk, the name as typed.
  std::string ProjectHostFolder() const;

  AsmWizChoices m_choices;
  AnsiString m_projectPath;
};
