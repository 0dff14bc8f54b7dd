// The new-project wizard end to end: what it offers when shown, the three targets, a second run
// into the same folder, and the choices and locations it refuses.
#include <gtest/gtest.h>

#include <functional>

#include "ProjectWindowsTest.h"
#include "code_library/Codevault.h"
#include "rtl/FileFaults.h"
#include "rtl/TIniFile.h"
#include "support/ScopedCurrentFolder.h"
#include "ui/TListBox.h"
#include "ui/TRadioButton.h"

namespace {

namespace fs = std::filesystem;

struct SetupBlock {
  const char* name;
  std::vector<std::string> lines;
};

const SetupBlock kSetupBlocks[] = {
    {"WinAsmSetup", {"; win32 exe", "start:", "  ret"}},
    {"DllAsmSetup", {"; win32 dll", "DllMain:", "  ret 12"}},
    {"AsmSetup", {"; console", "_start:"}},
};

class AsmWizTest : public ProjectWindowsTest {
protected:
  void SetUp() override {
    ProjectWindowsTest::SetUp();
    Folder().Put("compilers.ini",
                 "[NASM]\r\nCompile=nasm -f win32\r\nLink=ld -o demo\r\n[TASM]\r\nCompile=tasm32\r\nLink=tlink32\r\n");
    Folder().Put("Templates/extra.asm", "; extra\r\n");
  }

  // asmcode.scr as Codevault writes it.
  void WriteAsmcode() const {
    fs::create_directories(Program("Modules"));
    std::string none = Program("Modules/none.scr");
    std::string owner = "AsmCode";
    TSourceCode library(none.data(), owner.data());
    for (const SetupBlock& block : kSetupBlocks) {
      std::string name = block.name;
      auto* entry = new TCodeElement(name.data(), owner.data());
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
    EXPECT_EQ(GlobalData(), c.mainData);
    EXPECT_NE(FindNode(ProjectMgr->ModuleTreeView, modules[1]), nullptr);
  }
}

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

// Without an install folder the wizard's command lines come from the program folder's
// compilers.ini, not from one in whatever folder is current.
TEST_F(AsmWizTest, WithoutAnInstallFolderTheCommandsComeFromTheProgramFolder) {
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
    AsmWiz->Edit2->SetText(Program(c.location));
    m_boxes.Clear();
    PressOk();
    ASSERT_EQ(m_boxes.Count(), 1);
    std::string expected = c.boxText;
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

TEST_F(AsmWizTest, ALibraryThatCannotBeReadIsNamedAndNoProjectIsWritten) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* message;  // "@" stands for the library's path
  } cases[] = {
      {"missing", [] {}, "The code library @ could not be read: the file does not exist."},
      {"a folder in its place", [this] { fs::create_directories(Program("Modules/asmcode.scr")); },
       "The code library @ could not be read: the file does not exist."},
      {"not a code library", [this] { Folder().Put("Modules/asmcode.scr", std::string(300, '\x7f')); },
       "@: Not a valid SCR file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Program("Modules"));
    c.spoil();
    Fill("NoLibrary", AsmWiz->RadioButton1);
    m_boxes.Clear();
    PressOk();
    ASSERT_EQ(m_boxes.Count(), 1);
    std::string expected = c.message;
    expected.replace(expected.find('@'), 1, Program("Modules/asmcode.scr"));
    EXPECT_EQ(m_boxes.Last().Text, expected);
    EXPECT_EQ(MessageBoxRecorder::Icon(m_boxes.Last()), MB_ICONERROR);
    EXPECT_FALSE(fs::exists(ProjectFolder("NoLibrary")));
    EXPECT_TRUE(AsmWiz->Visible());
    EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 0);
  }
}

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
