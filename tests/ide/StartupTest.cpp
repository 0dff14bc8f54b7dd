// Start-up: the code of the start-up check for each set of settings files present, what the
// entry then shows, the placement of the first windows, and the splash picture.
#include <unistd.h>

#include <optional>

#include "support/StuckFifo.h"
#include "support/windows/IdeTest.h"
#include "OrrixConfig.h"

namespace {

using StartupTest = IdeTest;

// Tests of the main window's start-up check for each set of settings files present, of what acting
// on its code then shows, of the placement of the first windows, and of where the splash picture
// is read from. The table test runs every case in one fixture. Each case ships the module folders
// and the files it names and queues a Cancel answer for each configuration dialog it expects. It
// then creates the windows, runs StartupIde, passes its code to ActOnStartupCode, and afterwards
// removes the three settings files so the next case starts from none.
struct FolderCase {
  const char* name;
  bool appIni;
  bool splitter;
  bool buttons;
  const char* iniText;  // written as the application INI instead of the shipped one when set
  // The value StartupIde must return for this set of files.
  int code;
  const char* boxText;  // "" when no box comes up
  // How many "Orrery Configuration" dialogs must come up; each one is answered with Cancel.
  int configDialogs;
  const char* fifo;  // a FIFO that nothing writes to, where the program expects this file
};

// Rows read as: files present, optional INI text, code, box text, dialogs, FIFO; for example, a
// missing application INI alone gives code 1 with one dialog and no box, while a missing
// Buttons.ini gives 3 and a box reading "3" even with the other two files present.
const FolderCase kFolderCases[] = {
    {"first run, no settings files", false, false, false, nullptr, 3, "3", 0, nullptr},
    {"all three files", true, true, true, nullptr, 0, "", 0, nullptr},
    {"no application INI", false, true, true, nullptr, 1, "", 1, nullptr},
    {"no Splitter.ini", true, false, true, nullptr, 2, "2", 0, nullptr},
    {"no Buttons.ini", true, true, false, nullptr, 3, "3", 0, nullptr},
    {"neither Splitter.ini nor application INI", false, false, true, nullptr, 2, "2", 0, nullptr},
    {"a module folder that is not there", true, true, true, "[Defaults]\r\nAPI=/no/such/folder\\\r\n", 0, "", 1,
     nullptr},
    {"an application INI that is a FIFO", false, true, true, nullptr, 1, "", 1, "Orreryide.INI"},
    {"an opcode library that is a FIFO", true, true, true, nullptr, 0, "", 0, "Modules/opcodes.scr"},
};

}  // namespace

TEST_F(StartupTest, CodeAndReactionFollowTheSettingsFilesPresent) {
  for (const FolderCase& c : kFolderCases) {
    SCOPED_TRACE(c.name);
    ShipModuleFolders();
    if (c.appIni) Ship("Orreryide.INI");
    // Written after Ship, so this text replaces the shipped application INI; every row with text
    // also ships it.
    if (c.iniText) Folder().Put("Orreryide.INI", c.iniText);
    if (c.splitter) Ship("Splitter.ini");
    if (c.buttons) Ship("Buttons.ini");
    std::optional<StuckFifo> fifo;
    if (c.fifo) fifo.emplace(Program(c.fifo));
    ModalFormAnswers modal;
    // Queued before the windows exist because the dialogs come up while the code is acted on.
    for (int i = 0; i < c.configDialogs; ++i) modal.NextResult(mrCancel);

    CreateWindows();
    int code = Form1->StartupIde();
    EXPECT_EQ(code, c.code);
    // The dialogs and the box come from acting on the code, not from StartupIde itself, so the
    // checks below come after this call.
    ActOnStartupCode(code);

    std::vector<AnsiString> expectedDialogs(static_cast<std::size_t>(c.configDialogs), "Orrery Configuration");
    EXPECT_EQ(modal.Shown(), expectedDialogs);
    // An empty box text means no box is expected; only its first character is tested.
    if (*c.boxText) {
      ASSERT_EQ(m_boxes.Count(), 1);
      EXPECT_EQ(m_boxes.Last().Text, c.boxText);
      EXPECT_EQ(m_boxes.Last().Caption, "Application Exception");
      EXPECT_EQ(MessageBoxRecorder::Icon(m_boxes.Last()), MB_ICONEXCLAMATION);
      EXPECT_EQ(MessageBoxRecorder::Buttons(m_boxes.Last()), MB_OK);
    } else {
      EXPECT_EQ(m_boxes.Count(), 0);
    }
    if (fifo) {
      EXPECT_FALSE(fifo->Blocked());
    }
    DestroyWindows();
    // Cleared so that a box from this case is not counted in the next.
    m_boxes.Clear();
    for (const char* file : {"Orreryide.INI", "Splitter.ini", "Buttons.ini"}) std::filesystem::remove(Program(file));
  }
}

TEST_F(StartupTest, WindowsAreCreatedInTheirOrderAndTheFirstTwoPlaced) {
  ShipModuleFolders();
  Ship("Orreryide.INI");
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  CreateWindows();
  // Nine forms in creation order; only the first three and the last are checked by position.
  ASSERT_EQ(Screen->FormCount(), 9);
  EXPECT_EQ(Screen->Forms(0), Form1);
  EXPECT_EQ(Screen->Forms(1), Form2);
  EXPECT_EQ(Screen->Forms(2), Form3);
  EXPECT_EQ(Screen->Forms(8), AsmWiz);
  EXPECT_TRUE(Form1->Visible());

  Form1->StartupIde();
  EXPECT_EQ(Form1->Left(), 0);
  EXPECT_EQ(Form1->Top(), 0);
  EXPECT_EQ(Form1->Width(), 1280);
  // Height() includes the frame, so the frame height is taken off first.
  EXPECT_EQ(Form1->Height() - Form1->FrameHeight(), 110) << "110 high below the window manager's title bar";
  EXPECT_TRUE(Form2->Visible());
  EXPECT_TRUE(Form3->Visible());
  // Form1 sits at the top, so the editor and code windows start 10 pixels below its bottom edge.
  EXPECT_EQ(Form2->Top(), Form1->Height() + 10);
  EXPECT_EQ(Form3->Top(), Form2->Top());
  EXPECT_EQ(Form3->Left(), 0);
  // The code window fills the width left of the editor window and ends where it begins
  // (frames aside), at its height.
  EXPECT_NEAR(Form3->Left() + Form3->Width(), Form2->Left(), 8);
  // The outer width may reach within 8 pixels of the editor window, but the client area must end
  // at or before its left edge.
  EXPECT_LE(Form3->Left() + Form3->ClientWidth(), Form2->Left());
  EXPECT_NEAR(Form3->Height(), Form2->Height(), 8);
  EXPECT_FALSE(FileFindForm->Visible());
  EXPECT_FALSE(ProjectMgr->Visible());
}

// No application INI is shipped, so one configuration dialog comes up while the splash exists; the
// handler records its form style and cancels it.
TEST_F(StartupTest, AStartUpDialogStaysAboveTheSplash) {
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  Splash = new TSplash(Application);
  TFormStyle style = fsNormal;
  m_modal.Next([&](TForm& form) {
    style = form.FormStyle();
    form.SetModalResult(mrCancel);
  });
  CreateWindows();
  ActOnStartupCode(Form1->StartupIde());
  ASSERT_EQ(m_modal.Shown().size(), 1u);
  EXPECT_EQ(style, fsStayOnTop);
}

// The current folder is changed only while the splash is made and shown, and is restored when the
// scope ends; the picture must still load, with no box, at its 427 by 273 size.
TEST_F(StartupTest, TheSplashPictureComesFromTheProgramFolderWhereverTheProgramStarted) {
  Ship("orbm.bmp");
  TempFolder elsewhere("splash_elsewhere");
  {
    ScopedCurrentFolder startedElsewhere(elsewhere.Path());
    Splash = new TSplash(Application);
    Splash->Show();
  }
  EXPECT_EQ(m_boxes.Count(), 0);
  EXPECT_EQ(Splash->SplashMap->Picture()->Width(), 427);
  EXPECT_EQ(Splash->SplashMap->Picture()->Height(), 273);
}
