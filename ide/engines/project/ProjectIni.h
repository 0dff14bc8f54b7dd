// project.ini: reading a project into a ProjectRecord, writing a new project's keys in their
// fixed order, and adding one module to the section its extension selects.
#pragma once

#include <vector>

#include "engines/project/ProjectRecord.h"
#include "rtl/AnsiString.h"

class ProjectIni {
public:
  // Section and key names as the file spells them.
  static constexpr const char* kSettings = "Settings";
  static constexpr const char* kMainModules = "Main Modules";
  static constexpr const char* kAsmModules = "ASM Modules";
  static constexpr const char* kIncModules = "INC Modules";
  static constexpr const char* kRcModules = "RC Modules";
  static constexpr const char* kDefaultAssembler = "TASM";

  enum class ModuleSection { Asm, Inc, Rc };

  // Reads every key the system knows. Never fails: a missing or unreadable file gives the
  // defaults (folder `projectsDir`, assembler "TASM", no modules). ProjectTitle and Win32Target
  // are left empty: only the wizard sets them.
  static ProjectRecord Read(const AnsiString& fileName, const AnsiString& projectsDir);

  // The new project's keys, in this order: [Settings] Path, Assembler, CompileString, LinkString,
  // Title, IsWin32; [Main Modules] MainASM, MainDATA, UserPROC; one empty-valued key per entry of
  // AsmModules in [ASM Modules]. Over an older project.ini in its place, a key is replaced where
  // it stands and [ASM Modules] holds these modules alone; every other key and section of the
  // file stays (the user's [INC Modules], [RC Modules], an RC key of [Main Modules]). The file
  // is written once, as a whole, or not at all.
  static void WriteNewProject(const ProjectRecord& project, const AnsiString& compileString,
                              const AnsiString& linkString);

  // ".rc" selects [RC Modules], ".inc" [INC Modules], anything else [ASM Modules], the extension
  // compared without regard to case.
  static ModuleSection SectionFor(const AnsiString& moduleFile);
  static const char* SectionName(ModuleSection section);

  // Writes the chosen `moduleFile` as an empty-valued key into the section its extension
  // selects, named as StoredModuleName gives it (relative inside the project folder, as chosen
  // outside it), then refills the matching list of `project` from that section in file order.
  // A name the file cannot hold raises; the record then stays as it was.
  static ModuleSection AddModule(ProjectRecord& project, const AnsiString& moduleFile);

  // The main modules that open in the editor, in their fixed order (WinMain, MainASM, MainPROC,
  // UserPROC), each only when its value is not empty, as paths to use.
  static std::vector<AnsiString> EditorModules(const ProjectRecord& project);

  // Every file the project names, as paths to use: project.ini itself, the main modules and the
  // modules of the three lists (each one that is named).
  static std::vector<AnsiString> NamedFiles(const ProjectRecord& project);
};
