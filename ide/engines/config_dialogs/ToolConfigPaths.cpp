// OK of the Configure Tools dialog, without the window.
#include "engines/config_dialogs/ToolConfigPaths.h"

#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"

// All the INI writes come before any change to ToolPaths, so a write that raises leaves those
// paths as they were.
void StoreToolConfiguration(TIniFile& appIni, const GeneralToolPaths& general, const AnsiString& programFolder,
                            SettingsRecords& settings) {
  appIni.WriteString("External Tools", "Calculator", general.Calculator);
  appIni.WriteString("External Tools", "HexEditor", general.HexEditor);
  appIni.WriteString("External Tools", "TextEditor", general.TextEditor);

  AnsiString& installDir = settings.DirInfo.InstallDir;
  // InstallDir is settled before the defaults are derived from it, so the integrated programs,
  // debugger and disassembler all sit under the same folder.
  installDir = settings.InstallFolder(programFolder);
  const IntegratedToolPrograms integrated = DefaultIntegratedTools(installDir);
  appIni.WriteString("Integrated Tools", "Res", integrated.Res);
  appIni.WriteString("Integrated Tools", "Browser", integrated.Browser);
  appIni.WriteString("Integrated Tools", "Dump", integrated.Dump);
  // The debugger and disassembler paths are fixed paths under installDir, not taken from
  // DefaultIntegratedTools. They go only to the INI; no tool path field receives them.
  appIni.WriteString("Integrated Tools", "Debug", JoinFilePath(installDir, "Tools/Debug/tarrow.exe"));
  appIni.WriteString("Integrated Tools", "Dis", JoinFilePath(installDir, "Tools/Dis/Dis.com"));

  SettingsRecords::ToolsStruct& tools = settings.ToolPaths;
  // Only six paths reach memory: the general ones as typed, and the integrated ones as just
  // written.
  tools.CalculatorPath = general.Calculator;
  tools.TextEditorPath = general.TextEditor;
  tools.ResEditorPath = integrated.Res;
  tools.DumpPath = integrated.Dump;
  tools.HexEditorPath = general.HexEditor;
  tools.BrowserPath = integrated.Browser;
}
