// The new-project wizard end to end: what it offers when shown, the three targets, a second run
// into the same folder, and the choices and locations it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ProjectWindowsTest.h"
#include "code_library/Codevault.h"
#include "rtl/FileFaults.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "support/ScopedCurrentFolder.h"
#include "ui/TListBox.h"
#include "ui/TRadioButton.h"

namespace {

namespace fs = std::filesystem;

// One block of the code library: its name and the lines that become MainCode.asm.
struct SetupBlock {
  const char* name;
  std::vector<std::string> lines;
};

// Named as AsmWizPlan's SetupBlockName gives them for the EXE, DLL and console targets, in that
// order.
const SetupBlock kSetupBlocks[] = {
    {"WinAsmSetup", {"; win32 exe", "start:", "  ret"}},
    {"DllAsmSetup", {"; win32 dll", "DllMain:", "  ret 12"}},
    {"AsmSetup", {"; console", "_start:"}},
};

class AsmWizTest : public ProjectWindowsTest {
protected:
  // Both compilers.ini and the template module are in the program folder; NASM is listed before
  // TASM.
  void SetUp() override {
    ProjectWindowsTest::SetUp();
    Folder().Put("compilers.ini",
                 "[NASM]\r\nCompile=nasm -f win32\r\nLink=ld -o demo\r\n[TASM]\r\nCompile=tasm32\r\nLink=tlink32\r\n");
    Folder().Put("Templates/extra.asm", "; extra\r\n");
  }

  // asmcode.scr as Codevault writes it, with the setup blocks named (all of them by default).
  void WriteAsmcode(const std::vector<std::string>& only = {}) const {
    // The library object is made for none.scr under owner "AsmCode", and OutputSCR then writes it
    // to asmcode.scr.
    fs::create_directories(Program("Modules"));
    std::string none = Program("Modules/none.scr");
    std::string owner = "AsmCode";
    TSourceCode library(none.data(), owner.data());
    for (const SetupBlock& block : kSetupBlocks) {
      // An empty list writes every block; otherwise only the blocks it names.
      if (!only.empty() && std::find(only.begin(), only.end(), block.name) == only.end()) continue;
      std::string name = block.name;
      auto* entry = new TCodeElement(name.data(), owner.data());
      // Each line is appended, so MainCode.asm keeps the block's lines in order.
      for (std::string line : block.lines) entry->InsertLine(0, line.data(), imAppend);
      library.Add(entry);
    }
    std::string file = Program("Modules/asmcode.scr");
    library.OutputSCR(file.data());
  }

  // Shows the wizard and fills it in as a user does.
  void Fill(const std::string& name, TRadioButton* target, const std::string& assembler = "NASM") {
    AsmWiz->Show();
    AsmWiz->Edit1->SetText(name);
    AsmWiz->ComboBox1->SetText(assembler);
    target->SetChecked(true);
  }

  void PressOk() { UserInput::ClickButton(AsmWiz->Button2); }

  std::string ProjectFolder(const std::string& name) const { return Program("Projects/" + name); }
  std::string InProject(const std::string& name, const std::string& file) const {
    return Folder().Get("Projects/" + name + "/" + file);
  }
  // The path the wizard gives a file of the project.
  std::string WizardPath(const std::string& name, const std::string& file) const {
    return Program("Projects/") + name + "/" + file;
  }
};

// "elsewhere" is replaced on Show; the assemblers are the sections of compilers.ini in file order,
// and the typed text stays "MASM" even though that is not among them.
TEST_F(AsmWizTest, ShowingOffersTheProjectsFolderAndTheAssemblersOfCompilersIni) {
  Form1->AssemblerInfo.AssemblerName = "MASM";
  AsmWiz->Edit2->SetText("elsewhere");
  AsmWiz->Show();
  EXPECT_EQ(AsmWiz->Edit2->Text(), Form1->DirInfo.ProjectsDir);
  TStrings& assemblers = *AsmWiz->ComboBox1->Items();
  ASSERT_EQ(assemblers.Count(), 2);
  EXPECT_EQ(assemblers[0], "NASM");
  EXPECT_EQ(assemblers[1], "TASM");
  EXPECT_EQ(AsmWiz->ComboBox1->Text(), "MASM");
  EXPECT_TRUE(AsmWiz->RadioButton1->Checked());
}

TEST_F(AsmWizTest, EachTargetWritesItsModulesAndProjectFileAndOpensTheProject) {
  WriteAsmcode();
  struct Case {
    const char* name;
    TRadioButton* TAsmWiz::*target;
    const SetupBlock& block;
    const char* mainData;
    const char* isWin32;
  } cases[] = {
      {"Exe", &TAsmWiz::RadioButton1, kSetupBlocks[0], ".data\r\nINCLUDE WIN32.INC\r\n", "1"},
      {"Dll", &TAsmWiz::RadioButton3, kSetupBlocks[1], ".data\r\nINCLUDE WIN32.INC\r\n", "1"},
      {"Console", &TAsmWiz::RadioButton2, kSetupBlocks[2], ".data\r\n", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared each round so extra.asm is listed only once.
    AsmWiz->ListBox1->Clear();
    Fill(c.name, AsmWiz->*c.target);
    m_files.Choose(Program("Templates/extra.asm"));
    UserInput::ClickButton(AsmWiz->Button1);
    EXPECT_EQ(m_files.Requests().back().Filter, "ASM  source files (*.asm)|*.ASM");
    EXPECT_EQ(m_files.Requests().back().InitialDir, Form1->DirInfo.InstallDir + "Templates");
    PressOk();
    EXPECT_EQ(m_boxes.Count(), 0);

    std::string mainCode;
    for (const std::string& line : c.block.lines) mainCode += line + "\r\n";
    EXPECT_EQ(InProject(c.name, "MainCode.asm"), mainCode);
    EXPECT_EQ(InProject(c.name, "MainData.asm"), c.mainData);
    EXPECT_EQ(InProject(c.name, "UserProc.asm"), "; Add user and system procedures called by the main code here\r\n");

    std::string extra = Program("Templates/extra.asm");
    std::vector<std::string> modules{extra, WizardPath(c.name, "MainCode.asm"), WizardPath(c.name, "MainData.asm"),
                                     WizardPath(c.name, "UserProc.asm")};
    TIniFile project(WizardPath(c.name, "project.ini"));
    EXPECT_EQ(project.ReadString("Settings", "IsWin32", ""), c.isWin32);
    EXPECT_EQ(project.ReadString("Settings", "CompileString", ""),
              "nasm -f win32 " + modules[0] + " " + modules[1] + " " + modules[2] + " " + modules[3]);
    EXPECT_EQ(project.ReadString("Settings", "LinkString", ""), "ld -o demo extra.o MainCode.o MainData.o UserProc.o");

    const auto& info = Form1->ProjectInfo;
    EXPECT_EQ(info.ProjectOpen, 1);
    EXPECT_EQ(info.ProjectTitle, c.name);
    EXPECT_EQ(info.Win32Target, std::string(c.isWin32) == "1" ? 1 : 0);
    EXPECT_EQ(info.ProjectFile, WizardPath(c.name, "project.ini"));
    ASSERT_EQ(info.AsmModules->Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ((*info.AsmModules)[i], modules[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Form1->AssemblerInfo.AssemblerName, "NASM");
    EXPECT_FALSE(AsmWiz->Visible());
    EXPECT_TRUE(ProjectMgr->Visible());
    // The opened project's global data is MainData.asm as written for this target.
    EXPECT_EQ(GlobalData(), c.mainData);
    EXPECT_NE(FindNode(ProjectMgr->ModuleTreeView, modules[1]), nullptr);
  }
}

// After the user edits MainData.asm, a second run asks one Yes/No question naming the four files;
// No leaves every file and the wizard as they were, and Yes rewrites them for the console target.
TEST_F(AsmWizTest, ASecondRunIntoTheSameFolderAsksBeforeReplacingAnything) {
  WriteAsmcode();
  Fill("Again", AsmWiz->RadioButton1);
  PressOk();
  ASSERT_EQ(m_boxes.Count(), 0);
  Folder().Put("Projects/Again/MainData.asm", "; my data\r\n");
  std::string projectIni = InProject("Again", "project.ini");

  Fill("Again", AsmWiz->RadioButton2);
  m_boxes.Answer(IDNO);
  PressOk();
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_EQ(m_boxes.Last().Caption, "Confirmation");
  EXPECT_EQ(MessageBoxRecorder::Buttons(m_boxes.Last()), MB_YESNO);
  EXPECT_EQ(m_boxes.Last().Text, Program("Projects/") +
                                     "Again already holds MainCode.asm, MainData.asm, "
                                     "UserProc.asm and project.ini. Replace them?");
  EXPECT_EQ(InProject("Again", "MainData.asm"), "; my data\r\n");
  EXPECT_EQ(InProject("Again", "project.ini"), projectIni);
  EXPECT_TRUE(AsmWiz->Visible());

  m_boxes.Answer(IDYES);
  PressOk();
  EXPECT_EQ(InProject("Again", "MainData.asm"), ".data\r\n");
  EXPECT_EQ(TIniFile(WizardPath("Again", "project.ini")).ReadString("Settings", "IsWin32", ""), "0");
  EXPECT_FALSE(AsmWiz->Visible());
}

// What the user added to project.ini stays through a second run; what the second run writes
// replaces the first run's keys, and its module list replaces the first run's.
TEST_F(AsmWizTest, ASecondRunKeepsWhatTheUserAddedToProjectIni) {
  // extra.asm is put straight into the list; defs.inc and res.rc are added through the project
  // manager from empty files, and an RC key is written by hand.
  WriteAsmcode();
  AsmWiz->ListBox1->Items()->Add(Program("Templates/extra.asm"));
  Fill("Demo", AsmWiz->RadioButton1);
  PressOk();
  ASSERT_EQ(m_boxes.Count(), 0);
  for (const char* added : {"defs.inc", "res.rc"}) {
    Folder().Put("Projects/Demo/" + std::string(added), "");
    m_files.Choose(WizardPath("Demo", added));
    ProjectMgr->AddButtonClick(nullptr);
  }
  TIniFile(WizardPath("Demo", "project.ini")).WriteString("Main Modules", "RC", "res.rc");

  // With the list now empty, the second run's ASM Modules are just the three wizard files, while
  // the INC and RC sections and the RC key remain.
  AsmWiz->ListBox1->Clear();
  Fill("Demo", AsmWiz->RadioButton2);
  m_boxes.Answer(IDYES);
  PressOk();
  ASSERT_EQ(m_boxes.Count(), 1);  // the question whether to replace
  EXPECT_FALSE(AsmWiz->Visible());
  TIniFile project(WizardPath("Demo", "project.ini"));
  EXPECT_EQ(project.ReadString("Settings", "IsWin32", ""), "0");
  EXPECT_EQ(project.ReadString("Main Modules", "RC", ""), "res.rc");
  TStringList keys;
  project.ReadSection("ASM Modules", &keys);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()),
            (std::vector<std::string>{WizardPath("Demo", "MainCode.asm"), WizardPath("Demo", "MainData.asm"),
                                      WizardPath("Demo", "UserProc.asm")}));
  project.ReadSection("INC Modules", &keys);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), std::vector<std::string>{"defs.inc"});
  project.ReadSection("RC Modules", &keys);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), std::vector<std::string>{"res.rc"});
  EXPECT_EQ(Form1->ProjectInfo.RcFile, "res.rc");
  EXPECT_EQ(Form1->ProjectInfo.IncModules->Count(), 1);
}

// The open project's unsaved global data is offered for saving before anything is written:
// Cancel leaves no new project and the open one as it was, whatever the target.
TEST_F(AsmWizTest, UnsavedGlobalDataIsAskedAboutBeforeTheNewProjectIsWritten) {
  // Each round opens an old project whose project.ini has no ASM Modules section and appends a
  // line to its global data so that it counts as modified.
  WriteAsmcode();
  struct Case {
    const char* name;
    TRadioButton* TAsmWiz::*target;
  } cases[] = {
      {"Exe", &TAsmWiz::RadioButton1},
      {"Dll", &TAsmWiz::RadioButton3},
      {"Console", &TAsmWiz::RadioButton2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string old = std::string("Old") + c.name;
    Folder().Put("Projects/" + old + "/project.ini", "[Main Modules]\r\nMainDATA=MainData.asm\r\nRC=old.rc\r\n");
    Folder().Put("Projects/" + old + "/MainData.asm", ".data\r\n");
    OpenProject(*Form1, WizardPath(old, "project.ini"));
    ProjectMgr->AppendGlobalDataLine("mine DD 1");
    const std::string created = std::string("New") + c.name;
    Fill(created, AsmWiz->*c.target);

    m_boxes.Clear();
    m_boxes.Answer(IDCANCEL);
    PressOk();
    // Cancel gives the save question alone, creates no new project and keeps the old one open and
    // still modified.
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Text, "Save changes to " + WizardPath(old, "MainData.asm") + " ?");
    EXPECT_FALSE(fs::exists(ProjectFolder(created)));
    EXPECT_TRUE(AsmWiz->Visible());
    EXPECT_EQ(Form1->ProjectInfo.ProjectFile, WizardPath(old, "project.ini"));
    EXPECT_EQ(Form1->ProjectInfo.RcFile, "old.rc");
    EXPECT_EQ(Form1->ProjectInfo.AsmModules->Count(), 0);
    EXPECT_TRUE(ProjectMgr->GlobalDataModified());
    EXPECT_EQ(GlobalData(), ".data\r\nmine DD 1\r\n");

    m_boxes.Answer(IDYES);
    PressOk();
    // Yes adds only the second box of this round; the new folder holds nothing, so there is no
    // question about replacing.
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_EQ(InProject(old, "MainData.asm"), ".data\r\nmine DD 1\r\n");
    EXPECT_TRUE(fs::exists(WizardPath(created, "project.ini")));
    EXPECT_EQ(Form1->ProjectInfo.ProjectFile, WizardPath(created, "project.ini"));
    EXPECT_FALSE(AsmWiz->Visible());
  }
}

// Without an install folder the wizard's command lines come from the program folder's
// compilers.ini, not from one in whatever folder is current.
TEST_F(AsmWizTest, WithoutAnInstallFolderTheCommandsComeFromTheProgramFolder) {
  // The current folder holds a compilers.ini with another NASM command; the expected LinkString
  // comes from the program folder's one, with only the three wizard objects because nothing is
  // listed.
  WriteAsmcode();
  Folder().Put("work/compilers.ini", "[NASM]\r\nCompile=not this one\r\n");
  ScopedCurrentFolder inWork(Program("work"));
  Form1->DirInfo.InstallDir = "";
  Fill("NoInstall", AsmWiz->RadioButton1);
  PressOk();
  ASSERT_EQ(m_boxes.Count(), 0);
  EXPECT_EQ(TIniFile(WizardPath("NoInstall", "project.ini")).ReadString("Settings", "LinkString", ""),
            "ld -o demo MainCode.o MainData.o UserProc.o");
}

// The fault makes writing MainCode.asm fail with ENOSPC; after the replace question comes one
// error box, and both MainCode.asm and project.ini keep the first run's contents.
TEST_F(AsmWizTest, AReplaceThatCannotBeWrittenKeepsTheOldModuleAndNamesIt) {
  WriteAsmcode();
  Fill("Again", AsmWiz->RadioButton1);
  PressOk();
  const std::string mainCode = InProject("Again", "MainCode.asm");
  const std::string projectIni = InProject("Again", "project.ini");

  Fill("Again", AsmWiz->RadioButton3);
  ScopedFileFault fullDisk(FileStep::Write, WizardPath("Again", "MainCode.asm"), ENOSPC);
  m_boxes.Clear();
  m_boxes.Answer(IDYES);
  PressOk();
  ASSERT_EQ(m_boxes.Count(), 2);
  EXPECT_EQ(m_boxes.Last().Text, "Unable to write to " + WizardPath("Again", "MainCode.asm") + ".");
  EXPECT_EQ(InProject("Again", "MainCode.asm"), mainCode);
  EXPECT_EQ(InProject("Again", "project.ini"), projectIni);
  EXPECT_TRUE(AsmWiz->Visible());
}

TEST_F(AsmWizTest, AFailureLeavesTheOpenProjectAndTheWizardAsTheyWere) {
  WriteAsmcode();
  Folder().Put("Projects/Old/project.ini", "[Main Modules]\r\nMainDATA=MainData.asm\r\n");
  Folder().Put("Projects/Old/MainData.asm", ".data\r\n");
  // The old project has no Title, which is why ProjectTitle stays empty in every case.
  Open(Program("Projects/Old/project.ini"));
  struct Case {
    const char* name;
    const char* location;  // relative to the program folder
    const char* projectName;
    const char* boxText;
  } cases[] = {
      {"a location that does not exist", "nowhere/deeper/", "Demo", "Cannot create folder @nowhere/deeper/Demo."},
      {"an empty name", "Projects/", "", "Please enter a project name."},
      {"a name with a separator", "Projects/", "a/b", "The project name \"a/b\" must not contain \"/\" or \"\\\"."},
      {"a name that leaves the folder", "Projects/", "..", "The project name \"..\" is not a folder name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.projectName, AsmWiz->RadioButton1);
    // Set after Fill, whose Show would otherwise put the projects folder back.
    AsmWiz->Edit2->SetText(Program(c.location));
    m_boxes.Clear();
    PressOk();
    ASSERT_EQ(m_boxes.Count(), 1);
    std::string expected = c.boxText;
    // '@' becomes the program folder as Program("") gives it, so the first case names the path it
    // could not create.
    if (auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, Program(""));
    EXPECT_EQ(m_boxes.Last().Text, expected);
    EXPECT_EQ(MessageBoxRecorder::Icon(m_boxes.Last()), MB_ICONERROR);
    EXPECT_TRUE(AsmWiz->Visible());
    EXPECT_EQ(Form1->ProjectInfo.ProjectFile, Program("Projects/Old/project.ini"));
    EXPECT_EQ(Form1->ProjectInfo.ProjectTitle, "");
    EXPECT_EQ(Form1->ProjectInfo.AsmModules->Count(), 0);
  }
  EXPECT_FALSE(fs::exists(Program("nowhere")));
  // Only the project opened before is there.
  EXPECT_EQ(std::distance(fs::directory_iterator(Program("Projects")), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists(Program("Projects/project.ini")));
  EXPECT_FALSE(fs::exists(Program("project.ini")));
}

// Each case leaves no usable WinAsmSetup block: no library, a folder at its path, or a library
// holding only AsmSetup; the project is still written and opened without MainCode.asm, and the
// reason goes to the hidden message pane with no box.
TEST_F(AsmWizTest, WithoutItsSetupBlockTheProjectIsWrittenAndThePaneSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* why;  // "@" stands for the library's path
  } cases[] = {
      {"no library", [] {}, "the code library @ does not exist."},
      {"a folder in its place", [this] { fs::create_directories(Program("Modules/asmcode.scr")); },
       "the code library @ does not exist."},
      {"a library without the block", [this] { WriteAsmcode({"AsmSetup"}); },
       "the code library @ holds no block \"WinAsmSetup\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case left, so each case starts from its own library state.
    fs::remove_all(Program("Modules"));
    c.spoil();
    const std::string name = std::string("NoBlock ") + c.name;
    // The pane is hidden and emptied so the check below sees this case's line only and can tell it
    // stayed hidden.
    Form2->HideMessagePane();
    Form2->MessageEdit->Lines()->Clear();
    Fill(name, AsmWiz->RadioButton1);
    m_boxes.Clear();
    PressOk();
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_FALSE(AsmWiz->Visible());
    EXPECT_FALSE(fs::exists(WizardPath(name, "MainCode.asm")));
    EXPECT_EQ(InProject(name, "MainData.asm"), ".data\r\nINCLUDE WIN32.INC\r\n");
    TIniFile project(WizardPath(name, "project.ini"));
    EXPECT_EQ(project.ReadString("Main Modules", "MainASM", ""), WizardPath(name, "MainCode.asm"));
    TStringList modules;
    project.ReadSection("ASM Modules", &modules);
    // Only MainData and UserProc are ASM modules, although MainASM still names MainCode.asm.
    EXPECT_EQ(modules.Count(), 2);
    EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 1);

    std::string why = c.why;
    why.replace(why.find('@'), 1, Program("Modules/asmcode.scr"));
    EXPECT_FALSE(Form2->MessageEdit->Visible());
    EXPECT_EQ(Form2->MessageEdit->Lines()->Text(),
              WizardPath(name, "MainCode.asm") + " was not written: " + why + "\r\n");
  }
}

// Content that is not a valid SCR file must produce one error box naming the library, with no
// project folder created and no project opened.
TEST_F(AsmWizTest, ACorruptLibraryIsNamedAndNoProjectIsWritten) {
  Folder().Put("Modules/asmcode.scr", std::string(300, '\x7f'));
  Fill("Corrupt", AsmWiz->RadioButton1);
  PressOk();
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_EQ(m_boxes.Last().Text, Program("Modules/asmcode.scr") + ": Not a valid SCR file.");
  EXPECT_EQ(MessageBoxRecorder::Icon(m_boxes.Last()), MB_ICONERROR);
  EXPECT_FALSE(fs::exists(ProjectFolder("Corrupt")));
  EXPECT_TRUE(AsmWiz->Visible());
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 0);
}

// Button3 closes the wizard without creating a project; the module added through Button1 is still
// listed at the next Show.
TEST_F(AsmWizTest, CancelClosesAndKeepsTheListedModulesForTheNextShowing) {
  AsmWiz->Show();
  m_files.Choose(Program("Templates/extra.asm"));
  UserInput::ClickButton(AsmWiz->Button1);
  UserInput::ClickButton(AsmWiz->Button3);
  EXPECT_FALSE(AsmWiz->Visible());
  AsmWiz->Show();
  ASSERT_EQ(AsmWiz->ListBox1->Items()->Count(), 1);
  EXPECT_EQ(AsmWiz->ListBox1->Items()->Strings(0), Program("Templates/extra.asm"));
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 0);
}

}  // namespace
