// The main window's menus and palette reach their commands: the Run menu fills the command-line
// window, the Tools and Help menus start their programs, the palette inserts code blocks into the
// active page, and the File menu's project items open the wizard.
#include <filesystem>
#include <vector>

#include "support/windows/IdeTest.h"
#include "OutsideTools.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/TEdit.h"
#include "ui/TMenuItem.h"
#include "ui/TSpeedButton.h"

namespace {

// One recorded shell start, compared with a defaulted equality so whole lists can be checked at
// once.
struct Opened {
  AnsiString file;
  AnsiString parameters;
  bool operator==(const Opened&) const = default;
};

// Fixture with the shipped module folders and settings files, the windows created and the settings
// read. Shell starts are recorded instead of run.
class MenuWiringTest : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    ShipModuleFolders();
    for (const char* file : {"Splitter.ini", "Buttons.ini", "Orreryide.INI", "compilers.ini"}) Ship(file);
    // Copied beside the shipped module folders under Modules.
    std::filesystem::copy_file(std::string(SHIPPED_MODULES_DIR) + "/Dialog.scr", Program("Modules/Dialog.scr"));
    CreateWindows();
    Form1->ReadAppSettings();
    // The recorder keeps each started file and its parameters and reports a default start result.
    // The earlier starter is kept for TearDown.
    m_previous = SetShellStarter([this](const AnsiString& file, const AnsiString& parameters, const AnsiString&) {
      m_opened.push_back({file, parameters});
      return ShellStarted{};
    });
  }

  void TearDown() override {
    // Restores the earlier starter before the base teardown so later tests do not record into this
    // fixture.
    SetShellStarter(m_previous);
    IdeTest::TearDown();
  }

  std::vector<Opened> m_opened;

private:
  ShellStarter m_previous;
};

TEST_F(MenuWiringTest, RunMenuPutsTheShippedBuildCommandsIntoTheCommandLineWindow) {
  struct Case {
    const char* name;
    TMenuItem* item;
    const char* program;
  };
  for (const Case& c : {Case{"Compile", Form1->Run_Compile, "/usr/bin/nasm"},
                        Case{"Link", Form1->Run_Link, "/usr/bin/ld"}, Case{"Make", Form1->Run_Make, "/usr/bin/make"}}) {
    SCOPED_TRACE(c.name);
    // Hidden before each click so Visible proves the item showed the window itself.
    ExecutableCmdForm->Hide();
    c.item->Click();
    EXPECT_TRUE(ExecutableCmdForm->Visible());
    EXPECT_EQ(ExecutableCmdForm->ExeNameEdit->Text(), c.program);
  }

  ExecutableCmdForm->Hide();
  Form1->Run_CommandLine->Click();
  EXPECT_TRUE(ExecutableCmdForm->Visible());
  // Command Line reopens the window with the last build command run, Make here.
  EXPECT_EQ(ExecutableCmdForm->ExeNameEdit->Text(), "/usr/bin/make") << "the last build command's program";
}

TEST_F(MenuWiringTest, ToolsAndHelpItemsStartTheirPrograms) {
  // Tool paths come from the settings read in SetUp; the help items open files under the install
  // folder's Docs.
  const auto& tools = Form1->ToolPaths;
  const AnsiString install = Form1->DirInfo.InstallDir;
  struct Case {
    const char* name;
    TMenuItem* item;
    AnsiString file;
  };
  for (const Case& c : {Case{"Calculator", Form1->Tools_Calculator, tools.CalculatorPath},
                        Case{"Hex editor", Form1->Tools_HexEditor, tools.HexEditorPath},
                        Case{"Text editor", Form1->Tools_TextEditor, tools.TextEditorPath},
                        Case{"Resource editor", Form1->Tools_ResourceEditor, tools.ResEditorPath},
                        Case{"Procedure browser", Form1->ProcedureBrowser1, tools.BrowserPath},
                        Case{"ASCII table", Form1->Help_ASCIITable, install + "Docs/ascii.hlp"},
                        Case{"Opcodes", Form1->Help_Opcodes, install + "Docs/opcodes.hlp"},
                        Case{"Win32 API", Form1->Help_Win32API, install + "Docs/win32api.hlp"}}) {
    SCOPED_TRACE(c.name);
    m_opened.clear();
    c.item->Click();
    // Exactly one start per item, so no item also starts another program.
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].file, c.file);
  }
}

TEST_F(MenuWiringTest, DebugAndDisassembleItemsAreFilledAtStartAndStartTheirPrograms) {
  Folder().Put("Orreryide.INI",
               "[External Tools Debuggers]\r\nGdb=/usr/bin/gdb\r\n"
               "[External Tools Disassemblers]\r\nFirst=\r\nObjdump=/usr/bin/objdump\r\n");
  // Rereading the settings fills the Debug and Disassemble submenus from the file just written.
  Form1->LoadAllSettings();
  TMenuItem& debug = *(*Form1->Tools_Debug_)[0];
  // The empty First entry still takes slot 0 of the submenu, so Objdump appears at index 1.
  TMenuItem& disassemble = *(*Form1->Tools_Disassemble_)[1];
  EXPECT_TRUE(debug.Visible());
  EXPECT_EQ(disassemble.Caption(), "Objdump");

  debug.Click();
  disassemble.Click();
  // Both start with empty parameters, in the order clicked.
  EXPECT_EQ(m_opened, (std::vector<Opened>{{"/usr/bin/gdb", ""}, {"/usr/bin/objdump", ""}}));
  // The Dumpbin submenu keeps its 18 commands after the reload.
  EXPECT_EQ(Form1->Tools_Dumpbin_->Count(), 18) << "the dump commands";
}

TEST_F(MenuWiringTest, PaletteButtonsInsertTheirDialogBlocksIntoTheActivePage) {
  Form2->NewPage();
  // The test page holds a code section, so the data lines must go above the ".code" line.
  Form2->ActiveEditor()->Lines()->SetText(".code\nstart:\n");
  Form1->SpeedButton1->Click();
  AnsiString text = Form2->ActiveEditor()->Lines()->Text();
  EXPECT_NE(text.find("OpenFileName"), AnsiString::npos) << text;
  EXPECT_NE(text.find("GetOpenFile"), AnsiString::npos) << text;
  EXPECT_LT(text.find("OpenFileName"), text.find(".code")) << "the data lines go above the code";

  Form1->SpeedButton2->Click();
  text = Form2->ActiveEditor()->Lines()->Text();
  EXPECT_NE(text.find("Print"), AnsiString::npos) << text;
  // No message box appears for either button.
  EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(MenuWiringTest, NewProjectShowsTheWizardAndCloseProjectMarksTheProjectClosed) {
  Form1->File_NewProject->Click();
  EXPECT_TRUE(AsmWiz->Visible());
  AsmWiz->Hide();

  // The project is marked open by hand so the close has something to reset.
  Form1->ProjectInfo.ProjectOpen = 1;
  ProjectMgr->Show();
  Form1->File_CloseProject_IDM->Click();
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 0);
  // Closing the project also hides the project manager.
  EXPECT_FALSE(ProjectMgr->Visible());
}

}  // namespace
