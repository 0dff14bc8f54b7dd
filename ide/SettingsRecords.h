// The application settings the main window holds for every other window: folders, the current
// assembler, the outside tools' paths and the open project.
#pragma once

#include "rtl/AnsiString.h"

class TStringList;

// The integrated tools' programs below the install folder: the defaults of the application INI's
// [Integrated Tools] keys, the first-run defaults and the fixed values Configure Tools stores.
inline constexpr const char* kResEditorProgram = "Tools\\Resedit\\Resedit.exe";
inline constexpr const char* kBrowserProgram = "Tools\\Browser\\Lorn.exe";
inline constexpr const char* kDumpProgram = "Tools\\Dump\\Dumpbin.exe";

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

  struct PROJSTRUCT {
    int Win32Target = 0;
    int ProjectOpen = 0;
    AnsiString ProjectTitle;
    AnsiString ProjectFile;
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
    // Owned by whoever holds the records (the main window); they live for the whole run.
    TStringList* AsmModules = nullptr;
    TStringList* IncModules = nullptr;
    TStringList* RcModules = nullptr;
  };

  DirInfoStruct DirInfo;
  AssemblerInfoStruct AssemblerInfo;
  ToolsStruct ToolPaths;
  PROJSTRUCT ProjectInfo;
};
