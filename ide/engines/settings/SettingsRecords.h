// The application settings the main window holds for every other window: folders, the current
// assembler, the outside tools' paths and the open project.
#pragma once

#include <string_view>

#include "engines/settings/ProjectFields.h"
#include "rtl/AnsiString.h"
#include "rtl/SysUtils.h"

class TStringList;

// The folder through which a reader finds a settings file of the program folder (compilers.ini,
// cpu.ini, platform.ini).
enum class SettingsFolder {
  Install,  // the install folder setting: the build commands and the wizard's command lines
  Program,  // the program folder itself: Compiler Setup and the wizard's list of assemblers
};

// The integrated tools' programs: the defaults of the application INI's [Integrated Tools] keys,
// the first-run defaults and what Configure Tools stores, so a setting that works stays working.
// The resource editor and the dump tool live below the install folder; no procedure browser
// ships, so procedures and module folders go to the desktop's opener, as the program folder's
// own settings say.
struct IntegratedToolPrograms {
  AnsiString Res;
  AnsiString Browser;
  AnsiString Dump;
};

inline IntegratedToolPrograms DefaultIntegratedTools(const AnsiString& installDir) {
  return {.Res = JoinFilePath(installDir, "Tools/Resedit/Resedit.exe"),
          .Browser = "xdg-open",
          .Dump = JoinFilePath(installDir, "Tools/Dump/Dumpbin.exe")};
}

// TForm1 derives from this class, so the records and their types are reached as Form1->DirInfo,
// TForm1::DirInfoStruct and so on; the settings readers work on it without a window.
class SettingsRecords {
public:
  struct DirInfoStruct {
    AnsiString InstallDir;
    AnsiString ModulesDir;
    AnsiString ProjectsDir;
    AnsiString ApiDir;
    AnsiString AsmDir;
    AnsiString IntDir;
    AnsiString LibraryDir;
    AnsiString CDir;
  };

  struct AssemblerInfoStruct {
    AnsiString AssemblerName;
    AnsiString CpuName;
    AnsiString PlatformName;
  };

  struct ToolsStruct {
    AnsiString CalculatorPath;
    AnsiString TextEditorPath;
    AnsiString ResEditorPath;
    AnsiString DumpPath;
    AnsiString HexEditorPath;
    AnsiString BrowserPath;
  };

  // The open project; the fields that opening it sets come from ProjectFields.
  struct PROJSTRUCT : ProjectFields {
    int Win32Target = 0;
    int ProjectOpen = 0;
    AnsiString ProjectTitle;
    // Owned by whoever holds the records (the main window); they live for the whole run.
    TStringList* AsmModules = nullptr;
    TStringList* IncModules = nullptr;
    TStringList* RcModules = nullptr;
  };

  // The install folder that files are made in and tools are found below: the settings' own, or
  // the program folder while none is set (a first run without settings files), so that no
  // path starts at the file-system root.
  AnsiString InstallFolder(const AnsiString& programFolder) const {
    return DirInfo.InstallDir.empty() ? programFolder : DirInfo.InstallDir;
  }

  // Where every reader finds the settings file `name`: the folder and the name joined with one
  // "/" whether or not the folder ends with a separator, an empty install folder standing for
  // the program folder, so that no settings file is looked for in whatever folder the last
  // dialog left current.
  AnsiString SettingsFile(SettingsFolder folder, const AnsiString& programFolder, std::string_view name) const {
    return JoinFilePath(folder == SettingsFolder::Install ? InstallFolder(programFolder) : programFolder, name);
  }

  DirInfoStruct DirInfo;
  AssemblerInfoStruct AssemblerInfo;
  ToolsStruct ToolPaths;
  PROJSTRUCT ProjectInfo;
};
