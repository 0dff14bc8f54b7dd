// The product configuration dialog: the first-run defaults it shows, what OK writes (exactly
// its keys), that Cancel writes nothing, and a write failure reported instead of swallowed.
#include "ConfigDialogsFixture.h"
#include "OrrixConfig.h"
#include "rtl/TIniFile.h"

namespace {

// Each test drives the real dialog on Form1 and reads back what it wrote; m_boxes records the
// message boxes shown, and Program, Folder and Exists reach the program folder.
class OrrixConfigTest : public ConfigDialogsFixture {
protected:
  // Opens the dialog through Options > Configure Orrery; answer runs while it is shown.
  void RunOrrixConfig(const std::function<void(TOrrixConfigForm&)>& answer) {
    RunDialog<TOrrixConfigForm>(Form1->Options_ConfigureOrrixon, answer);
  }
};

}  // namespace

TEST_F(OrrixConfigTest, FirstRunShowsTheProgramFolderAndOkWritesOnlyTheFolders) {
  Form1->ReadAppSettings();
  // Program("") ends in a separator, so the expected folders below are made by appending
  // "Projects/" or "Modules/" directly.
  std::string folder = Program("");
  RunOrrixConfig([&](TOrrixConfigForm& dialog) {
    EXPECT_EQ(dialog.Caption(), "Orrery Configuration");
    EXPECT_EQ(dialog.BasePathEdit->Text(), folder);
    EXPECT_EQ(dialog.BaseProjPathEdit->Text(), folder + "Projects/");
    EXPECT_EQ(dialog.BaseModulePathEdit->Text(), folder + "Modules/");
    UserInput::ClickButton(dialog.OKButton);
  });
  EXPECT_EQ(Form1->AssemblerInfo.AssemblerName, "NASM");  // the section compilers.ini ships
  EXPECT_EQ(Form1->AssemblerInfo.CpuName, "386");
  EXPECT_EQ(Form1->AssemblerInfo.PlatformName, "Win32");
  // OK also fills the directory records in memory, and ApiDir is the Modules folder plus "API/".
  EXPECT_EQ(Form1->DirInfo.ApiDir, folder + "Modules/API/");
  std::string m = folder + "Modules/";
  // The whole file is compared, so any extra key fails: Main holds the three folders and Defaults
  // holds six subfolders of Modules, with no assembler key even though AssemblerInfo was filled.
  EXPECT_EQ(Folder().Get("Orreryide.INI"), "[Main]\r\nInstall=" + folder + "\r\nProjects=" + folder +
                                               "Projects/\r\nModules=" + m + "\r\n[Defaults]\r\nAPI=" + m +
                                               "API/\r\nASM=" + m + "ASM/\r\nC=" + m + "C/\r\nLibrary=" + m +
                                               "Library/\r\nInt=" + m + "Int/\r\nOpcodes=" + m + "Opcodes/\r\n");
  EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(OrrixConfigTest, CancelWritesNothingButTheDefaultsStayInMemory) {
  Form1->ReadAppSettings();
  RunOrrixConfig([](TOrrixConfigForm& dialog) { UserInput::ClickButton(dialog.CancelButton); });
  EXPECT_FALSE(Exists("Orreryide.INI"));
  // Cancel writes no file, but the defaults that ReadAppSettings put into DirInfo and
  // AssemblerInfo stay in memory.
  EXPECT_EQ(Form1->DirInfo.InstallDir, Program(""));
  EXPECT_EQ(Form1->AssemblerInfo.AssemblerName, "NASM");
}

TEST_F(OrrixConfigTest, FoldersInTheFileAreShownAndTypedFoldersStoredAsTyped) {
  // The file has Install and Modules but no Projects, so the Projects field is derived from
  // Install: /opt/o/ gives /opt/o/Projects/.
  Folder().Put("Orreryide.INI", "[Main]\r\nInstall=/opt/o/\r\nModules=/opt/o/M/\r\n[Defaults]\r\nAssembler=NASM\r\n");
  Form1->ReadAppSettings();
  RunOrrixConfig([](TOrrixConfigForm& dialog) {
    EXPECT_EQ(dialog.BasePathEdit->Text(), "/opt/o/");
    EXPECT_EQ(dialog.BaseProjPathEdit->Text(), "/opt/o/Projects/");
    // The folder is typed without a trailing slash. Main/Modules stores it as typed, while the
    // derived API path gains the separator: /srv/mods gives /srv/mods/API/.
    dialog.BaseModulePathEdit->SetText("/srv/mods");
    UserInput::ClickButton(dialog.OKButton);
  });
  TIniFile ini(Program("Orreryide.INI"));
  // A Defaults key the dialog does not manage survives OK, and OK adds neither a CPU key nor an
  // External Tools section.
  EXPECT_EQ(ini.ReadString("Defaults", "Assembler", ""), "NASM");
  EXPECT_EQ(ini.ReadString("Main", "Modules", ""), "/srv/mods");
  EXPECT_EQ(ini.ReadString("Defaults", "API", ""), "/srv/mods/API/");
  EXPECT_FALSE(ini.ValueExists("Defaults", "CPU"));
  EXPECT_FALSE(ini.SectionExists("External Tools"));
}

TEST_F(OrrixConfigTest, AFailedWriteIsReportedAndTheDialogStillCloses) {
  // A folder in the place of the file: the INI cannot be written.
  std::filesystem::create_directories(Program("Orreryide.INI"));
  Form1->ReadAppSettings();
  bool closed = false;
  RunOrrixConfig([&](TOrrixConfigForm& dialog) {
    UserInput::ClickButton(dialog.OKButton);
    // ModalResult is read right after the click, so closed tells whether OK ended the dialog even
    // though the save failed.
    closed = dialog.ModalResult() != mrNone;
  });
  EXPECT_TRUE(closed);
  ASSERT_GE(m_boxes.Count(), 1);
  EXPECT_EQ(m_boxes.Last().Caption, "Error");
  // The error box names the full INI path and uses the error icon.
  EXPECT_NE(m_boxes.Last().Text.find(Program("Orreryide.INI")), std::string::npos);
  EXPECT_EQ(MessageBoxRecorder::Icon(m_boxes.Last()), MB_ICONERROR);
}
