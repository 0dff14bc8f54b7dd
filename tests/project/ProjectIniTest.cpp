// project.ini: what opening a project reads, which pages open, and Modules Add's sections.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/TempFolder.h"
#include "engines/settings/SettingsRecords.h"
#include "engines/project/ProjectIni.h"
#include "engines/project/ProjectModuleTree.h"
#include "engines/project/ProjectPaths.h"
#include "rtl/FileFaults.h"
#include "rtl/HostPath.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

using Strings = std::vector<AnsiString>;

// The [Main Modules] keys are given out of page order, one [ASM Modules] line has no '=' at all
// and another carries a value, so the test shows that Read keeps every key in file order whatever
// its value or form.
TEST(ProjectIni, ReadsEveryKeyAndTheModuleSectionsInFileOrder) {
  TempFolder dir("projini");
  dir.Put("Demo/project.ini",
          "[Main Modules]\r\nUserPROC=/p/UserProc.asm\r\nMainPROC=/p/MainProc.asm\r\nRC=res.rc\r\n"
          "MainASM=/p/MainCode.asm\r\nWinMain=WinMain.asm\r\nMainDATA=/p/MainData.asm\r\n"
          "DEF=demo.def\r\nMakefile=Makefile\r\n"
          "[ASM Modules]\r\nz.asm=\r\n/abs/a.asm=ignored value\r\nm.asm\r\n"
          "[INC Modules]\r\nwin32.inc=\r\n"
          "[Settings]\r\nPath=/p\r\nAssembler=NASM\r\nTitle=Demo\r\nIsWin32=1\r\n");
  // The second argument is the folder to fall back on; here the Path key in [Settings] overrides
  // it, while the missing-file test below shows it used when nothing is read.
  ProjectRecord p = ProjectIni::Read(dir / "Demo/project.ini", "/projects/");
  EXPECT_EQ(p.ProjectFile, dir / "Demo/project.ini");
  EXPECT_EQ(p.ProjectPath, "/p");
  // The Assembler key is copied as written; TASM only appears when the key or the whole file is
  // absent.
  EXPECT_EQ(p.ProjectAssembler, "NASM");
  EXPECT_EQ(p.DefFile, "demo.def");
  EXPECT_EQ(p.MakeFile, "Makefile");
  EXPECT_EQ(p.RcFile, "res.rc");
  EXPECT_EQ(p.MainDataFile, "/p/MainData.asm");
  // Section order is file order, not sorted: "z.asm" stays ahead of "/abs/a.asm", the value
  // "ignored value" is dropped, and the bare line "m.asm" still counts as a key.
  EXPECT_EQ(p.AsmModules, (Strings{"z.asm", "/abs/a.asm", "m.asm"}));
  EXPECT_EQ(p.IncModules, (Strings{"win32.inc"}));
  // A section absent from the file yields an empty list rather than an error.
  EXPECT_TRUE(p.RcModules.empty());
  EXPECT_TRUE(p.ProjectTitle.empty());  // only the wizard sets it

  // Fixed page order whatever the key order; relative names start at the project's folder.
  EXPECT_EQ(ProjectIni::EditorModules(p),
            (Strings{dir / "Demo/WinMain.asm", "/p/MainCode.asm", "/p/MainProc.asm", "/p/UserProc.asm"}));
}

// Reading a file that does not exist throws nothing; the fallback folder becomes ProjectPath, the
// assembler defaults to TASM, and every module field and list stays empty.
TEST(ProjectIni, AMissingFileIsAnEmptyProjectWithDefaults) {
  ProjectRecord p = ProjectIni::Read("/nonexistent/project.ini", "/home/u/Projects/");
  EXPECT_EQ(p.ProjectPath, "/home/u/Projects/");
  EXPECT_EQ(p.ProjectAssembler, "TASM");
  EXPECT_TRUE(p.MainAsmFile.empty());
  EXPECT_TRUE(p.AsmModules.empty());
  // With no main module named there is no editor page to open.
  EXPECT_TRUE(ProjectIni::EditorModules(p).empty());
}

// Only the extension after the file name's last dot decides, compared without case. Backslash
// paths work too, and ".ini", "Makefile" and "/src.rc/noext" all fall back to Asm; the last case
// shows that a dot in a folder name is not taken as the file's extension.
TEST(ProjectIni, ModulesAddChoosesTheSectionByExtensionWithoutRegardToCase) {
  struct Case {
    const char* file;
    ProjectIni::ModuleSection section;
  } cases[] = {
      {"D:\\src\\util.ASM", ProjectIni::ModuleSection::Asm}, {"/src/res.rc", ProjectIni::ModuleSection::Rc},
      {"/src/res.Rc", ProjectIni::ModuleSection::Rc},        {"/src/w.INC", ProjectIni::ModuleSection::Inc},
      {"/src/project.ini", ProjectIni::ModuleSection::Asm},  {"/src/Makefile", ProjectIni::ModuleSection::Asm},
      {"/src.rc/noext", ProjectIni::ModuleSection::Asm},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ProjectIni::SectionFor(c.file), c.section);
  }
}

TEST(ProjectIni, ModulesAddStoresAPathOutsideTheProjectFolderAsChosenAndRefillsItsList) {
  TempFolder dir("projadd");
  // The blank line between the two sections is part of the fixture, so the written result shows
  // where a new key lands relative to it.
  dir.Put("project.ini", "[ASM Modules]\r\n/p/a.asm=\r\n\r\n[RC Modules]\r\n/p/old.rc=\r\n");
  // An empty fallback folder is enough here because only the module lists are checked.
  ProjectRecord p = ProjectIni::Read(dir / "project.ini", "");
  EXPECT_EQ(ProjectIni::AddModule(p, "/src/util.ASM"), ProjectIni::ModuleSection::Asm);
  EXPECT_EQ(ProjectIni::AddModule(p, "/src/menu.RC"), ProjectIni::ModuleSection::Rc);
  // The duplicate check ignores case: "util.asm" matches the listed "util.ASM", so the section is
  // still returned but nothing is added and the first spelling stays.
  EXPECT_EQ(ProjectIni::AddModule(p, "/src/util.asm"), ProjectIni::ModuleSection::Asm);  // already listed
  EXPECT_EQ(p.AsmModules, (Strings{"/p/a.asm", "/src/util.ASM"}));
  EXPECT_EQ(p.RcModules, (Strings{"/p/old.rc", "/src/menu.RC"}));
  // Each new key follows the last key of its own section, so the blank line that closed [ASM
  // Modules] still comes after it and still separates it from [RC Modules].
  EXPECT_EQ(dir.Get("project.ini"),
            "[ASM Modules]\r\n/p/a.asm=\r\n/src/util.ASM=\r\n\r\n[RC Modules]\r\n/p/old.rc=\r\n/src/menu.RC=\r\n");

  const std::string before = dir.Get("project.ini");
  EXPECT_THROW(ProjectIni::AddModule(p, "/src/a=b.asm"), EIniFileException);
  EXPECT_EQ(p.AsmModules.size(), 2u);
  EXPECT_EQ(dir.Get("project.ini"), before);
}

// Inside the project folder a module is stored relative to it, so the entry still names the
// file once the folder has moved; the stored name always leads back to the chosen file.
TEST(ProjectPaths, ModulesAddNamesAFileInsideTheProjectFolderFromThere) {
  namespace fs = std::filesystem;
  TempFolder dir("projstored");
  dir.Put("outside/far.inc", "");
  dir.Put("proj/src/deep/util.asm", "");
  // "proj/inc" is a folder link leading out of the project, "linked" leads to the project folder
  // itself, and "proj/near.inc" is a file link inside the project that points outside.
  fs::create_directory_symlink("../outside", dir.Path() / "proj/inc");
  fs::create_directory_symlink(dir.Path() / "proj", dir.Path() / "linked");
  fs::create_symlink("../outside/far.inc", dir.Path() / "proj/near.inc");
  const std::string projectFile = dir / "proj/project.ini";
  struct Case {
    const char* name;
    std::string chosen;
    std::string stored;
  } cases[] = {
      {"in the folder itself", dir / "proj/defs.inc", "defs.inc"},
      {"below it", dir / "proj/src/deep/util.asm", "src/deep/util.asm"},
      {"through a link to the project folder", dir / "linked/src/deep/util.asm", "src/deep/util.asm"},
      {"a link in the folder keeps its own name", dir / "proj/near.inc", "near.inc"},
      {"below a folder that links out", dir / "proj/inc/far.inc", dir / "proj/inc/far.inc"},
      {"outside", dir / "outside/far.inc", dir / "outside/far.inc"},
      {"a sibling with the same start", dir / "proj2/x.asm", dir / "proj2/x.asm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Beyond the stored text, the round trip is checked: resolving the stored name against the
    // project file and following links must reach the same file the user chose.
    const AnsiString stored = StoredModuleName(projectFile, c.chosen);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(ResolvedHostPath(ResolveProjectPath(projectFile, stored)), ResolvedHostPath(c.chosen));
  }
}

// A new project written over an older project.ini: its keys replace those of the older one
// where they stand and [ASM Modules] becomes its own list, while what the user put into the
// file stays; a key the file cannot hold, or a file that cannot be read, leaves it as it was.
TEST(ProjectIni, ANewProjectReplacesItsOwnKeysAndKeepsEverythingElse) {
  TempFolder dir("projnew");
  // clang-format off
  const std::string old =
      "; my notes\r\n"
      "[Settings]\r\nPath=/old\r\nAssembler=TASM\r\nExtra=1\r\nTitle=Old\r\n"
      "[Main Modules]\r\nWinMain=WinMain.asm\r\nMainASM=/old/MainCode.asm\r\nRC=res.rc\r\n"
      "[ASM Modules]\r\n; the wizard's list\r\n/old/gone.asm=\r\n/new/MainCode.asm=\r\n\r\n"
      "[INC Modules]\r\ndefs.inc=\r\n"
      "[RC Modules]\r\nres.rc=\r\n";
  // clang-format on
  dir.Put("project.ini", old);
  // The record is filled as the wizard would fill it, with a Title that Read never fills in and
  // fields that differ from the old file's values.
  ProjectRecord p;
  p.ProjectFile = dir / "project.ini";
  p.ProjectPath = "/new";
  p.ProjectAssembler = "NASM";
  p.ProjectTitle = "New";
  p.Win32Target = 1;
  p.MainAsmFile = "/new/MainCode.asm";
  p.MainDataFile = "/new/MainData.asm";
  p.UserProcFile = "/new/UserProc.asm";

  struct Case {
    const char* name;
    Strings modules;
    // Zero means no fault is injected; ScopedFileFault::kEveryTime makes every read of the project
    // file fail with EIO.
    int faultedReads;
  } refused[] = {
      {"a module the file cannot hold", {"/new/MainCode.asm", "/src/a=b.asm"}, 0},
      {"a file that cannot be read", {"/new/MainCode.asm"}, ScopedFileFault::kEveryTime},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    p.AsmModules = c.modules;
    std::optional<ScopedFileFault> unreadable;
    // The optional holds the fault only for the unreadable case, so the fault lasts just as long
    // as WriteNewProject runs.
    if (c.faultedReads != 0) unreadable.emplace(FileStep::Read, p.ProjectFile, EIO, c.faultedReads);
    EXPECT_THROW(ProjectIni::WriteNewProject(p, "nasm", "ld"), Exception);
    unreadable.reset();
    EXPECT_EQ(dir.Get("project.ini"), old);
  }

  // In the expected text, Settings keys are replaced where they stand, with CompileString,
  // LinkString and IsWin32 added after Extra. MainASM changes in place, MainDATA and UserPROC go
  // after RC, and the comments, Extra, WinMain, RC and the INC and RC sections are kept. [ASM
  // Modules] keeps its comment and closing blank line, but its keys become the new list with the
  // duplicate removed and gone.asm dropped.
  p.AsmModules = {"/new/MainCode.asm", "/new/MainData.asm", "/new/MainCode.asm"};  // listed twice, kept once
  ProjectIni::WriteNewProject(p, "nasm", "ld");
  // clang-format off
  EXPECT_EQ(dir.Get("project.ini"),
            "; my notes\r\n"
            "[Settings]\r\nPath=/new\r\nAssembler=NASM\r\nExtra=1\r\nTitle=New\r\n"
            "CompileString=nasm\r\nLinkString=ld\r\nIsWin32=1\r\n"
            "[Main Modules]\r\nWinMain=WinMain.asm\r\nMainASM=/new/MainCode.asm\r\nRC=res.rc\r\n"
            "MainDATA=/new/MainData.asm\r\nUserPROC=/new/UserProc.asm\r\n"
            "[ASM Modules]\r\n; the wizard's list\r\n/new/MainCode.asm=\r\n/new/MainData.asm=\r\n\r\n"
            "[INC Modules]\r\ndefs.inc=\r\n"
            "[RC Modules]\r\nres.rc=\r\n");
  // clang-format on

  // Into a folder without one, the file holds the new keys in their order.
  p.ProjectFile = dir / "fresh.ini";
  // A fresh file gets the fixed order Path, Assembler, CompileString, LinkString, Title, IsWin32,
  // then MainASM, MainDATA and UserPROC, with no section or key the record leaves empty.
  p.AsmModules = {"/new/MainCode.asm"};
  ProjectIni::WriteNewProject(p, "nasm", "ld");
  EXPECT_EQ(dir.Get("fresh.ini"),
            "[Settings]\r\nPath=/new\r\nAssembler=NASM\r\nCompileString=nasm\r\nLinkString=ld\r\nTitle=New\r\n"
            "IsWin32=1\r\n[Main Modules]\r\nMainASM=/new/MainCode.asm\r\nMainDATA=/new/MainData.asm\r\n"
            "UserPROC=/new/UserProc.asm\r\n[ASM Modules]\r\n/new/MainCode.asm=\r\n");
}

// Without links on disk, the decision rests on names alone: ".." is applied to the text,
// backslashes count as separators, and the project folder itself does not count as inside it.
TEST(ProjectPaths, AFileIsInTheProjectFolderOnlyBelowItByName) {
  struct Case {
    const char* name;
    const char* stored;
    bool inside;
  } cases[] = {
      {"relative", "MainData.asm", true},
      {"relative below", "src/MainData.asm", true},
      {"absolute inside", "/work/proj/MainData.asm", true},
      {"back in again", "src/../MainData.asm", true},
      {"Windows separators", "src\\MainData.asm", true},
      {"up and out", "../../victim/data.txt", false},
      {"up through a folder below", "src/../../data.txt", false},
      {"absolute elsewhere", "/etc/victim.txt", false},
      {"a sibling with the same start", "/work/proj2/data.txt", false},
      {"the folder itself", "/work/proj", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ResolveProjectPath joins a relative stored name to the project file's folder and keeps an
    // absolute one as given, so "src/../../data.txt" resolves to /work/data.txt, which is outside.
    EXPECT_EQ(IsInProjectFolder("/work/proj/project.ini", ResolveProjectPath("/work/proj/project.ini", c.stored)),
              c.inside);
  }
}

// What the file system follows decides: a link in the project folder that leads out of it is
// outside, wherever its name stands, and one that leads back in is inside.
TEST(ProjectPaths, AFileBehindALinkIsWhereTheLinkLeads) {
  namespace fs = std::filesystem;
  TempFolder dir("projlinks");
  dir.Put("outside/MainData.asm", "");
  dir.Put("proj/real/x.asm", "");
  fs::create_directory_symlink("../outside", dir.Path() / "proj/inc");
  fs::create_symlink("../outside/MainData.asm", dir.Path() / "proj/MainData.asm");
  // The target of "dangling.asm" is never created, and "loop" points at itself; both must come out
  // as outside rather than failing.
  fs::create_symlink("../outside/new.asm", dir.Path() / "proj/dangling.asm");
  fs::create_directory_symlink("real", dir.Path() / "proj/alias");
  // Opening the project through "linked" checks that the project folder itself is resolved before
  // paths are compared.
  fs::create_directory_symlink(dir.Path() / "proj", dir.Path() / "linked");
  fs::create_symlink("loop", dir.Path() / "proj/loop");
  const std::string projectFile = dir / "proj/project.ini";
  struct Case {
    const char* name;
    std::string projectFile;
    std::string stored;
    bool inside;
  } cases[] = {
      {"a folder that links out", projectFile, "inc/MainData.asm", false},
      {"a new file below a folder that links out", projectFile, "inc/sub/new.asm", false},
      {"the file itself links out", projectFile, "MainData.asm", false},
      {"a link whose target is not there yet", projectFile, "dangling.asm", false},
      {"a link that runs in a loop", projectFile, "loop", false},
      {"back in from the link's own folder", projectFile, "inc/../proj/real/x.asm", true},
      {"a folder that links within", projectFile, "alias/x.asm", true},
      {"a project opened through a link", dir / "linked/project.ini", dir / "proj/real/x.asm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsInProjectFolder(c.projectFile, ResolveProjectPath(c.projectFile, c.stored)), c.inside);
  }
}

// Build yields the three group nodes, then the definition file, then Project.ini; a make-file node
// appears only when MakeFile is set, which is why there are five nodes here.
TEST(ProjectModuleTree, GroupsThenMakeFileDefinitionFileAndProjectIni) {
  ProjectRecord p;
  p.ProjectFile = "/p/project.ini";
  p.AsmModules = {"/p/a.asm", "b.asm"};
  p.RcModules = {"r.rc"};
  p.DefFile = "demo.def";
  auto nodes = ProjectModuleTree::Build(p);
  ASSERT_EQ(nodes.size(), 5u);  // no make file named
  EXPECT_EQ(nodes[0].Text, "Source Files (*.asm)");
  // A group node carries an empty string, while each module carries its full path: relative
  // "b.asm" becomes "/p/b.asm" and keeps its stored name as its text.
  EXPECT_EQ(nodes[0].Carried, "");
  ASSERT_EQ(nodes[0].Children.size(), 2u);
  EXPECT_EQ(nodes[0].Children[1].Text, "b.asm");
  EXPECT_EQ(nodes[0].Children[1].Carried, "/p/b.asm");
  EXPECT_EQ(nodes[0].Children[1].ImageIndex, ModuleTreeNode::TextDocument);
  // The header group stays in the tree even with no header modules.
  EXPECT_TRUE(nodes[1].Children.empty());
  EXPECT_EQ(nodes[2].Children[0].ImageIndex, ModuleTreeNode::ColouredShapes);
  EXPECT_EQ(nodes[3].Text, "demo.def");
  EXPECT_EQ(nodes[4].Text, "Project.ini");
  EXPECT_EQ(nodes[4].Carried, "/p/project.ini");
  EXPECT_EQ(nodes[4].ImageIndex, ModuleTreeNode::SettingsDocument);
}

// The main window's record, with module lists of its own and the wizard's fields set.
struct WindowRecord : SettingsRecords::PROJSTRUCT {
  TStringList asmList, incList, rcList;
  WindowRecord() {
    Win32Target = 7;
    ProjectTitle = "kept";
    AsmModules = &asmList;
    IncModules = &incList;
    RcModules = &rcList;
  }
};

TEST(ProjectRecordFields, OpeningReplacesTheListsAndLeavesTheWizardsFields) {
  WindowRecord window;
  window.asmList.Add("/old/project/module.asm");
  ProjectRecord opened;
  opened.ProjectFile = "/p/project.ini";
  opened.RcFile = "res.rc";
  opened.AsmModules = {"a.asm"};
  ProjectRecordFields::StoreOpened(opened, window);
  EXPECT_EQ(window.asmList.Count(), 1);
  EXPECT_EQ(window.asmList[0], "a.asm");
  EXPECT_EQ(window.ProjectTitle, "kept");
  EXPECT_EQ(window.Win32Target, 7);
  // Load converts the window record back, so the scalar fields and lists make the full round trip.
  ProjectRecord back = ProjectRecordFields::Load(window);
  EXPECT_EQ(back.RcFile, "res.rc");
  EXPECT_EQ(back.AsmModules, (Strings{"a.asm"}));
}

}  // namespace
