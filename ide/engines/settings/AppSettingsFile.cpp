// Reading and writing the application INI for the settings records.
#include "engines/settings/AppSettingsFile.h"

#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"

// ChangeFileExt swaps the last extension, so "/opt/ide/ide.exe" gives "/opt/ide/ide.INI".
AnsiString AppIniPath(const AnsiString& exeName) { return ChangeFileExt(exeName, ".INI"); }

AnsiString ProgramFolder(const AnsiString& exeName) { return ExtractFilePath(exeName); }

void ReadAppSettingsFrom(TIniFile& ini, const AnsiString& programFolder, SettingsRecords& settings) {
  auto& assembler = settings.AssemblerInfo;
  auto& dirs = settings.DirInfo;
  auto& tools = settings.ToolPaths;

  // Each key falls back to its default when the section or key is missing.
  assembler.AssemblerName = ini.ReadString("Defaults", "Assembler", kShippedAssembler);
  assembler.CpuName = ini.ReadString("Defaults", "CPU", "386");
  assembler.PlatformName = ini.ReadString("Defaults", "Platform", "Win32");

  // The projects and modules defaults are built on InstallDir as just read. With Install=/srv/ide/
  // and no Projects key, ProjectsDir becomes "/srv/ide/Projects/".
  dirs.InstallDir = ini.ReadString("Main", "Install", programFolder);
  dirs.ProjectsDir = ini.ReadString("Main", "Projects", JoinFilePath(dirs.InstallDir, "Projects/"));
  dirs.ModulesDir = ini.ReadString("Main", "Modules", JoinFilePath(dirs.InstallDir, "Modules/"));

  // These defaults are built on ModulesDir as read above, so a stored Modules key moves all five
  // folders with it.
  dirs.ApiDir = ini.ReadString("Defaults", "API", JoinFilePath(dirs.ModulesDir, "API"));
  dirs.AsmDir = ini.ReadString("Defaults", "ASM", JoinFilePath(dirs.ModulesDir, "ASM"));
  dirs.CDir = ini.ReadString("Defaults", "C", JoinFilePath(dirs.ModulesDir, "C"));
  dirs.IntDir = ini.ReadString("Defaults", "Int", JoinFilePath(dirs.ModulesDir, "Int"));
  dirs.LibraryDir = ini.ReadString("Defaults", "Library", JoinFilePath(dirs.ModulesDir, "Library"));

  tools.CalculatorPath =
      ini.ReadString("External Tools", "Calculator", JoinFilePath(dirs.InstallDir, "Tools/Calc/calc.exe"));
  tools.TextEditorPath =
      ini.ReadString("External Tools", "TextEditor", JoinFilePath(dirs.InstallDir, "Tools/Text/tedx.exe"));
  tools.HexEditorPath =
      ini.ReadString("External Tools", "HexEditor", JoinFilePath(dirs.InstallDir, "Tools/Hex/hex.exe"));

  // Built from the install folder read above, so a stored Install moves the integrated tools'
  // defaults too.
  const IntegratedToolPrograms integrated = DefaultIntegratedTools(dirs.InstallDir);
  tools.ResEditorPath = ini.ReadString("Integrated Tools", "Res", integrated.Res);
  tools.BrowserPath = ini.ReadString("Integrated Tools", "Browser", integrated.Browser);
  tools.DumpPath = ini.ReadString("Integrated Tools", "Dump", integrated.Dump);
}

namespace {

// Only an empty value is replaced; a value already read or set stays as it is.
void DefaultWhenEmpty(AnsiString& value, const AnsiString& fallback) {
  if (value.empty()) value = fallback;
}

void DefaultToolWhenEmpty(AnsiString& path, const AnsiString& installDir, const char* relative) {
  DefaultWhenEmpty(path, JoinFilePath(installDir, relative));
}

}  // namespace

void FillFirstRunDefaults(const AnsiString& fileInstall, const AnsiString& fileModules, const AnsiString& programFolder,
                          SettingsRecords& settings) {
  auto& dirs = settings.DirInfo;
  auto& assembler = settings.AssemblerInfo;
  auto& tools = settings.ToolPaths;

  // With no Install key in the file, the install and projects folders are reset to the program
  // folder, whatever they held before. With the key present, both are kept.
  if (fileInstall.empty()) {
    dirs.InstallDir = programFolder;
    dirs.ProjectsDir = JoinFilePath(dirs.InstallDir, "Projects/");
  }
  // The modules folder is built on InstallDir as it stands after the step above, so it also
  // follows a reset.
  if (fileModules.empty()) {
    DefaultWhenEmpty(assembler.AssemblerName, kShippedAssembler);
    DefaultWhenEmpty(assembler.CpuName, "386");
    DefaultWhenEmpty(assembler.PlatformName, "Win32");
    dirs.ModulesDir = JoinFilePath(dirs.InstallDir, "Modules/");
  }
  // Every tool path is filled only when it is empty, each built on the install folder as settled
  // above.
  DefaultToolWhenEmpty(tools.CalculatorPath, dirs.InstallDir, "Tools/Calc/Calc.exe");
  DefaultToolWhenEmpty(tools.TextEditorPath, dirs.InstallDir, "Tools/Text/Tedx.exe");
  const IntegratedToolPrograms integrated = DefaultIntegratedTools(dirs.InstallDir);
  DefaultWhenEmpty(tools.ResEditorPath, integrated.Res);
  DefaultWhenEmpty(tools.DumpPath, integrated.Dump);
  DefaultToolWhenEmpty(tools.HexEditorPath, dirs.InstallDir, "Tools/Hex/Hexedit.exe");
  DefaultWhenEmpty(tools.BrowserPath, integrated.Browser);
}

// Each module folder is joined with a trailing "/". For example, modulesDir "/srv/ide/Modules/"
// gives ApiDir "/srv/ide/Modules/API/".
void StoreConfiguredFolders(TIniFile& ini, const AnsiString& installDir, const AnsiString& projectsDir,
                            const AnsiString& modulesDir, SettingsRecords& settings) {
  auto& dirs = settings.DirInfo;
  dirs.InstallDir = installDir;
  dirs.ProjectsDir = projectsDir;
  dirs.ModulesDir = modulesDir;
  dirs.ApiDir = JoinFilePath(modulesDir, "API/");
  dirs.AsmDir = JoinFilePath(modulesDir, "ASM/");
  dirs.CDir = JoinFilePath(modulesDir, "C/");
  dirs.LibraryDir = JoinFilePath(modulesDir, "Library/");
  dirs.IntDir = JoinFilePath(modulesDir, "Int/");

  ini.WriteString("Main", "Install", installDir);
  ini.WriteString("Main", "Projects", projectsDir);
  ini.WriteString("Main", "Modules", modulesDir);

  ini.WriteString("Defaults", "API", dirs.ApiDir);
  ini.WriteString("Defaults", "ASM", dirs.AsmDir);
  ini.WriteString("Defaults", "C", dirs.CDir);
  ini.WriteString("Defaults", "Library", dirs.LibraryDir);
  ini.WriteString("Defaults", "Int", dirs.IntDir);
  // The Opcodes folder is written to the file but is not kept in DirInfo.
  ini.WriteString("Defaults", "Opcodes", JoinFilePath(modulesDir, "Opcodes/"));
}
