// The application INI readers and writers, Buttons.ini and Splitter.ini as data, and
// the text Buttons.ini is saved as, over INI fixtures in a temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"
#include "engines/settings/AppSettingsFile.h"
#include "engines/settings/ToolbarSettingsFile.h"
#include "rtl/Exception.h"
#include "rtl/FileFaults.h"
#include "rtl/TIniFile.h"

namespace {

// Each test gets a fresh temporary folder. Write returns the full path, so the result can be
// handed straight to TIniFile.
class SettingsFiles : public ::testing::Test {
protected:
  std::string PathOf(const std::string& name) const { return m_folder / name; }
  std::string Write(const std::string& name, const std::string& content) const {
    m_folder.Put(name, content);
    return PathOf(name);
  }
  std::string Read(const std::string& name) const { return m_folder.Get(name); }

  TempFolder m_folder{"ide_settings"};
};

// The program folder ends in "/", the form ProgramFolder returns.
const char* const kProgramFolder = "/opt/orrery/";

}  // namespace

TEST_F(SettingsFiles, PathsLieBesideTheProgram) {
  // AppIniPath gives the executable an ".INI" extension, added because the name has none.
  // ProgramFolder keeps the final separator, and the two file paths are that folder plus the name.
  EXPECT_EQ(AppIniPath("/opt/orrery/Orreryide"), "/opt/orrery/Orreryide.INI");
  EXPECT_EQ(ProgramFolder("/opt/orrery/Orreryide"), "/opt/orrery/");
  EXPECT_EQ(ButtonsIniPath(kProgramFolder), "/opt/orrery/Buttons.ini");
  EXPECT_EQ(SplitterIniPath(kProgramFolder), "/opt/orrery/Splitter.ini");
}

// Every reader of a settings file finds it this one way: no install folder means the program
// folder, never the current one, and the folder's last separator may be typed or not.
TEST_F(SettingsFiles, ASettingsFileIsFoundInItsFolderHoweverTheFolderIsTyped) {
  struct Case {
    const char* name;
    SettingsFolder folder;
    const char* installDir;
    const char* path;
  } cases[] = {
      {"install folder with its separator", SettingsFolder::Install, "/srv/orrery/", "/srv/orrery/compilers.ini"},
      {"install folder without it", SettingsFolder::Install, "/srv/orrery", "/srv/orrery/compilers.ini"},
      {"install folder in system spelling", SettingsFolder::Install, "C:\\Orrery\\", "C:\\Orrery\\compilers.ini"},
      {"no install folder", SettingsFolder::Install, "", "/opt/orrery/compilers.ini"},
      {"the program folder, whatever the install folder", SettingsFolder::Program, "/srv/orrery",
       "/opt/orrery/compilers.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsRecords settings;
    settings.DirInfo.InstallDir = c.installDir;
    // "/srv/orrery" gains a "/" before "compilers.ini", while "C:\\Orrery\\" keeps its own
    // backslash. The Program folder ignores the install folder entirely.
    EXPECT_EQ(settings.SettingsFile(c.folder, kProgramFolder, "compilers.ini"), c.path);
  }
}

TEST_F(SettingsFiles, ReaderFillsEachMissingKeyFromTheValuesReadBeforeIt) {
  struct Case {
    const char* name;
    const char* ini;
    // The braces in the cases fill the fields in the order Install, Modules, Projects, API, ASM,
    // Int, Library, C.
    SettingsRecords::DirInfoStruct dirs;
  };
  // Any stored key is used exactly as written. A missing Install becomes the program folder.
  // Missing Modules and Projects become Install plus "Modules/" or "Projects/". A missing module
  // folder becomes Modules plus its name, with no separator added. So Install "C:\\Orrery\\" gives
  // "C:\\Orrery\\Modules/API", and Modules "D:\\Mods\\" gives "D:\\Mods\\API". Both CRLF and lone
  // LF files are read.
  const Case cases[] = {
      {"empty file: everything follows the program folder",
       "",
       {"/opt/orrery/", "/opt/orrery/Modules/", "/opt/orrery/Projects/", "/opt/orrery/Modules/API",
        "/opt/orrery/Modules/ASM", "/opt/orrery/Modules/Int", "/opt/orrery/Modules/Library", "/opt/orrery/Modules/C"}},
      {"modules folder without module keys: no separator is added",
       "[Main]\r\nModules=D:\\Mods\\\r\n",
       {"/opt/orrery/", "D:\\Mods\\", "/opt/orrery/Projects/", "D:\\Mods\\API", "D:\\Mods\\ASM", "D:\\Mods\\Int",
        "D:\\Mods\\Library", "D:\\Mods\\C"}},
      {"install folder only: projects and modules inside it",
       "[Main]\nInstall=C:\\Orrery\\\n",
       {"C:\\Orrery\\", "C:\\Orrery\\Modules/", "C:\\Orrery\\Projects/", "C:\\Orrery\\Modules/API",
        "C:\\Orrery\\Modules/ASM", "C:\\Orrery\\Modules/Int", "C:\\Orrery\\Modules/Library", "C:\\Orrery\\Modules/C"}},
      {"every key stored",
       "[Main]\nInstall=I\\\nProjects=P\\\nModules=M\\\n[Defaults]\nAPI=a\nASM=b\nC=c\nInt=d\nLibrary=e\n",
       {"I\\", "M\\", "P\\", "a", "b", "d", "e", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TIniFile ini(Write("Orreryide.INI", c.ini));
    SettingsRecords settings;
    ReadAppSettingsFrom(ini, kProgramFolder, settings);
    const auto& d = settings.DirInfo;
    EXPECT_EQ(d.InstallDir, c.dirs.InstallDir);
    EXPECT_EQ(d.ModulesDir, c.dirs.ModulesDir);
    EXPECT_EQ(d.ProjectsDir, c.dirs.ProjectsDir);
    EXPECT_EQ(d.ApiDir, c.dirs.ApiDir);
    EXPECT_EQ(d.AsmDir, c.dirs.AsmDir);
    EXPECT_EQ(d.IntDir, c.dirs.IntDir);
    EXPECT_EQ(d.LibraryDir, c.dirs.LibraryDir);
    EXPECT_EQ(d.CDir, c.dirs.CDir);
  }
}

TEST_F(SettingsFiles, ReaderDefaultsTheAssemblerAndTheTools) {
  // With only the install folder and the hex editor stored, each other tool defaults to Install
  // plus "Tools/...". The browser defaults to the bare command "xdg-open", with no folder.
  TIniFile ini(Write("Orreryide.INI", "[Main]\nInstall=C:\\O\\\n[External Tools]\nHexEditor=/usr/bin/hx\n"));
  SettingsRecords settings;
  ReadAppSettingsFrom(ini, kProgramFolder, settings);
  EXPECT_EQ(settings.AssemblerInfo.AssemblerName, "NASM");  // the section compilers.ini ships
  EXPECT_EQ(settings.AssemblerInfo.CpuName, "386");
  EXPECT_EQ(settings.AssemblerInfo.PlatformName, "Win32");
  const auto& t = settings.ToolPaths;
  EXPECT_EQ(t.CalculatorPath, "C:\\O\\Tools/Calc/calc.exe");
  EXPECT_EQ(t.TextEditorPath, "C:\\O\\Tools/Text/tedx.exe");
  EXPECT_EQ(t.HexEditorPath, "/usr/bin/hx");
  EXPECT_EQ(t.ResEditorPath, "C:\\O\\Tools/Resedit/Resedit.exe");
  EXPECT_EQ(t.BrowserPath, "xdg-open");
  EXPECT_EQ(t.DumpPath, "C:\\O\\Tools/Dump/Dumpbin.exe");
}

// An empty install folder in the file resets install, projects and modules to the program-folder
// defaults, whatever the records held. When the file has an install folder, install and projects
// keep the values read. Modules keeps the read value only if the file has one, and is otherwise
// Install plus "Modules/". A text editor path that is already set stays, and the empty hex editor
// path is filled from the install folder.
TEST_F(SettingsFiles, FirstRunDefaultsReplaceOnlyWhatTheFileLacks) {
  struct Case {
    const char* name;
    const char* fileInstall;
    const char* fileModules;
    const char* expectInstall;
    const char* expectProjects;
    const char* expectModules;
    const char* expectAssembler;
  };
  // The records hold values read earlier: install "R\", projects "RP\", modules "RM\", assembler "NASM".
  const Case cases[] = {
      {"nothing in the file", "", "", "/opt/orrery/", "/opt/orrery/Projects/", "/opt/orrery/Modules/", "NASM"},
      {"install folder but no modules folder", "R\\", "", "R\\", "RP\\", "R\\Modules/", "NASM"},
      {"both folders in the file", "R\\", "RM\\", "R\\", "RP\\", "RM\\", "NASM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsRecords settings;
    // The fields in order are Install, Modules and Projects, then the five module folders left
    // empty.
    settings.DirInfo = {"R\\", "RM\\", "RP\\", "", "", "", "", ""};
    settings.AssemblerInfo.AssemblerName = "NASM";
    settings.ToolPaths.TextEditorPath = "/usr/bin/mousepad";
    FillFirstRunDefaults(c.fileInstall, c.fileModules, kProgramFolder, settings);
    EXPECT_EQ(settings.DirInfo.InstallDir, c.expectInstall);
    EXPECT_EQ(settings.DirInfo.ProjectsDir, c.expectProjects);
    EXPECT_EQ(settings.DirInfo.ModulesDir, c.expectModules);
    EXPECT_EQ(settings.AssemblerInfo.AssemblerName, c.expectAssembler);
    EXPECT_EQ(settings.ToolPaths.TextEditorPath, "/usr/bin/mousepad");
    EXPECT_EQ(settings.ToolPaths.HexEditorPath, std::string(c.expectInstall) + "Tools/Hex/Hexedit.exe");
  }
}

// With empty records the assembler, CPU and platform are filled in. The expected tool names are
// spelled exactly; the reader's defaults in the earlier test spell calc.exe and tedx.exe in lower
// case.
TEST_F(SettingsFiles, FirstRunWithEmptyRecordsSetsTheAssemblerCpuAndPlatform) {
  SettingsRecords settings;
  FillFirstRunDefaults("", "", kProgramFolder, settings);
  EXPECT_EQ(settings.AssemblerInfo.AssemblerName, "NASM");  // the section compilers.ini ships
  EXPECT_EQ(settings.AssemblerInfo.CpuName, "386");
  EXPECT_EQ(settings.AssemblerInfo.PlatformName, "Win32");
  EXPECT_EQ(settings.ToolPaths.CalculatorPath, "/opt/orrery/Tools/Calc/Calc.exe");
  EXPECT_EQ(settings.ToolPaths.TextEditorPath, "/opt/orrery/Tools/Text/Tedx.exe");
  EXPECT_EQ(settings.ToolPaths.DumpPath, "/opt/orrery/Tools/Dump/Dumpbin.exe");
}

// Each module folder is the modules folder plus "/", the name and "/", so "/m" gives "/m/API/".
// These keys are added to the existing [Defaults] after its own key, in the order API, ASM, C,
// Library, Int, Opcodes. [Main] is then appended with the three folders as given, so "/m" stays
// without a separator. Everything is written with CRLF, and the records get the same values.
TEST_F(SettingsFiles, StoringTheFoldersWritesMainAndTheModuleFoldersOnly) {
  std::string path = Write("Orreryide.INI", "[Defaults]\r\nAssembler=NASM\r\n");
  TIniFile ini(path);
  SettingsRecords settings;
  StoreConfiguredFolders(ini, "/i/", "/p/", "/m", settings);
  EXPECT_EQ(Read("Orreryide.INI"),
            "[Defaults]\r\nAssembler=NASM\r\nAPI=/m/API/\r\nASM=/m/ASM/\r\nC=/m/C/\r\nLibrary=/m/Library/\r\n"
            "Int=/m/Int/\r\nOpcodes=/m/Opcodes/\r\n[Main]\r\nInstall=/i/\r\nProjects=/p/\r\nModules=/m\r\n");
  EXPECT_EQ(settings.DirInfo.ApiDir, "/m/API/");
  EXPECT_EQ(settings.DirInfo.IntDir, "/m/Int/");
  EXPECT_EQ(settings.DirInfo.ProjectsDir, "/p/");
}

// A section counts as a button only if its Description is not empty, so tbFileSave1 and a missing
// section both give nothing. Section names match without regard to case. Missing keys read as 0 or
// false, as TBFILECLOSE1 shows.
TEST_F(SettingsFiles, ButtonPlacementNeedsADescription) {
  TIniFile ini(Write("Buttons.ini",
                     "[tbFileOpen1]\nDescription=Open...\nButtonTop=26\nButtonLeft=52\nVisible=0\nEnabled=1\n"
                     "[tbFileSave1]\nDescription=\nButtonTop=2\nVisible=1\n"
                     "[tbFileClose1]\nDescription=Close\n"));
  auto open = ReadButtonPlacement(ini, "tbFileOpen1");
  ASSERT_TRUE(open);
  EXPECT_EQ(open->Top, 26);
  EXPECT_EQ(open->Left, 52);
  EXPECT_FALSE(open->Visible);
  EXPECT_TRUE(open->Enabled);
  EXPECT_FALSE(ReadButtonPlacement(ini, "tbFileSave1"));
  EXPECT_FALSE(ReadButtonPlacement(ini, "tbFileExit1"));
  auto close = ReadButtonPlacement(ini, "TBFILECLOSE1");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->Top, 0);
  EXPECT_EQ(close->Left, 0);
  EXPECT_FALSE(close->Visible);
  EXPECT_FALSE(close->Enabled);
}

TEST_F(SettingsFiles, ButtonsAreWrittenAsTheyAreReadBack) {
  std::vector<SavedButton> buttons = {
      {"tbEditCut1", "Cut", {.Top = 24, .Left = 75, .Visible = true, .Enabled = false}},
      {"tbFileOpen1", "Open...", {.Top = 2, .Left = 2, .Visible = false, .Enabled = true}}};
  // Sections are written in the vector's order with CRLF endings, and the booleans are written as
  // 1 or 0.
  std::string text = ButtonsIniText(buttons);
  EXPECT_EQ(text,
            "[tbEditCut1]\r\nDescription=Cut\r\nButtonTop=24\r\nButtonLeft=75\r\nVisible=1\r\nEnabled=0\r\n"
            "[tbFileOpen1]\r\nDescription=Open...\r\nButtonTop=2\r\nButtonLeft=2\r\nVisible=0\r\nEnabled=1\r\n");
  TIniFile ini(Write("Buttons.ini", text));
  // Reading the written text back gives the same placement for every button.
  for (const SavedButton& button : buttons) {
    SCOPED_TRACE(button.ItemName);
    auto read = ReadButtonPlacement(ini, button.ItemName);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Top, button.Placement.Top);
    EXPECT_EQ(read->Left, button.Placement.Left);
    EXPECT_EQ(read->Visible, button.Placement.Visible);
    EXPECT_EQ(read->Enabled, button.Placement.Enabled);
  }
}

TEST_F(SettingsFiles, ToolbarWidthDefaultsTo190) {
  struct Case {
    const char* name;
    const char* ini;
    int width;
  };
  // A value that is not a number falls back to 190, the same as a missing key or an empty file.
  const Case cases[] = {
      {"stored", "[Toolbar]\nToolbarWidth=312\n", 312},
      {"no key", "[Toolbar]\nOther=1\n", 190},
      {"not a number", "[Toolbar]\nToolbarWidth=wide\n", 190},
      {"empty file", "", 190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TIniFile ini(Write("Splitter.ini", c.ini));
    EXPECT_EQ(ReadToolbarWidth(ini), c.width);
  }
}

// The file is written again even when the width is unchanged: its time is set a day back first and
// must move forward afterwards. Other keys and sections survive, and a missing file is created.
TEST_F(SettingsFiles, ToolbarWidthIsSavedWholeEveryTime) {
  struct Case {
    const char* name;
    const char* before;  // null: no file
    int width;
    const char* after;
  };
  const Case cases[] = {
      {"no file", nullptr, 200, "[Toolbar]\r\nToolbarWidth=200\r\n"},
      {"same width", "[Toolbar]\r\nToolbarWidth=200\r\n", 200, "[Toolbar]\r\nToolbarWidth=200\r\n"},
      {"new width", "[Toolbar]\r\nToolbarWidth=184\r\n", 300, "[Toolbar]\r\nToolbarWidth=300\r\n"},
      {"other keys stay", "[Toolbar]\r\nToolbarWidth=250\r\nMine=1\r\n[Other]\r\nX=2\r\n", 250,
       "[Toolbar]\r\nToolbarWidth=250\r\nMine=1\r\n[Other]\r\nX=2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the file it describes, or from no file at all.
    std::filesystem::remove(PathOf("Splitter.ini"));
    std::filesystem::file_time_type old{};
    if (c.before) {
      Write("Splitter.ini", c.before);
      old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
      std::filesystem::last_write_time(PathOf("Splitter.ini"), old);
    }
    SaveToolbarWidth(PathOf("Splitter.ini"), c.width);
    EXPECT_EQ(Read("Splitter.ini"), c.after);
    if (c.before) {
      EXPECT_GT(std::filesystem::last_write_time(PathOf("Splitter.ini")), old);
    }
  }
}

TEST_F(SettingsFiles, ToolbarWidthIsNotSavedOverAFileThatCannotBeRead) {
  Write("Splitter.ini", "[Toolbar]\r\nToolbarWidth=200\r\n");
  {
    // The fault is set on the Open step of this path with EACCES, and lasts only for this inner
    // block.
    ScopedFileFault unreadable(FileStep::Open, PathOf("Splitter.ini"), EACCES, ScopedFileFault::kEveryTime);
    EXPECT_THROW(SaveToolbarWidth(PathOf("Splitter.ini"), 200), Exception);
  }
  // Read once the fault is gone, the bytes show the failed save left the file as it was.
  EXPECT_EQ(Read("Splitter.ini"), "[Toolbar]\r\nToolbarWidth=200\r\n");
}
