// The toolbar strip: Buttons.ini and Splitter.ini through the main window, the bounds of the
// toolbar's width, the drag of the bar, the View commands "Toolbar" and "Component Palette",
// the toolbar editor's grid and customisation, and the buttons' hints.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QColorSpace>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include "support/windows/IdeTest.h"
#include "ToolbarGlyphs.h"
#include "rtl/FileFaults.h"
#include "engines/settings/ToolbarCommandTable.h"
#include "ui/ToolbarButton.h"
#include "ui/ToolbarCustomizeForm.h"
#include "ui/ToolbarEditor.h"
#include "ui/ToolbarItem.h"
#include "ui/testing/UserInput.h"
#include "support/FileBytes.h"

namespace {

// Tests of the main window's toolbar strip: loading and saving Buttons.ini and Splitter.ini, the
// clamped toolbar width, dragging the split bar, the View toggles, grid snapping, customising,
// failure reports and hints. SetUp ships the module folders and the application INI for every
// test. Each test then ships or writes the two toolbar files and calls Start, which creates the
// windows and runs StartupIde so the files are loaded the way the program starts. ButtonCount,
// MinToolbarWidth and MaxToolbarWidth give the counts and width bounds the checks compare against,
// so they must be read after the windows exist.
class ToolbarTest : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    ShipModuleFolders();
    Ship("Orreryide.INI");
  }
  void Start() {
    CreateWindows();
    Form1->StartupIde();
  }
  // An item can exist without a button, as tbFileSave1 does when its section has an empty
  // Description, so only items whose Button() is non-null are counted.
  int ButtonCount() const {
    int count = 0;
    for (int i = 0; i < Form1->TBE->Count(); ++i) count += Form1->TBE->Items(i)->Button() != nullptr;
    return count;
  }
  // The narrowest toolbar: one button plus the grid offset on both sides.
  int MinToolbarWidth() const { return TToolbarEditor::ButtonWidth + 2 * Form1->TBE->GridXOffset(); }
  // The widest toolbar: the strip's aligned width less the split bar and a further 8 + 25 + 8 = 41
  // pixels.
  int MaxToolbarWidth() const { return Form1->Panel1->AlignRect().Width() - Form1->SplitPanel->Width() - (8 + 25 + 8); }
};

}  // namespace

// LoadButtonsFromIni returns 1 when the file is read; deleting the file before saving shows that
// the save writes the whole file again, byte for byte the same.
TEST_F(ToolbarTest, ButtonsIniIsSavedAsItWasLoaded) {
  Ship("Buttons.ini");
  std::string shipped = Folder().Get("Buttons.ini");
  CreateWindows();
  EXPECT_EQ(Form1->LoadButtonsFromIni(), 1);
  EXPECT_EQ(ButtonCount(), static_cast<int>(DefaultToolbarButtons.size()));
  std::filesystem::remove(Program("Buttons.ini"));
  Form1->SaveButtonsToIni();
  EXPECT_EQ(Folder().Get("Buttons.ini"), shipped);
}

// Without Buttons.ini the load returns 0; the file is shipped only to get the reference bytes, and
// the save then overwrites it with the form's own toolbar.
TEST_F(ToolbarTest, WithoutButtonsIniTheFormsOwnToolbarIsTheShippedOne) {
  CreateWindows();
  EXPECT_EQ(Form1->LoadButtonsFromIni(), 0);
  Ship("Buttons.ini");
  std::string shipped = Folder().Get("Buttons.ini");
  Form1->SaveButtonsToIni();
  EXPECT_EQ(Folder().Get("Buttons.ini"), shipped);
}

// Only tbFileOpen1 gets a button: its stored position and Visible=0 are applied. The tbFileSave1
// section, with an empty Description, gets none and is dropped when saving.
TEST_F(ToolbarTest, SectionsDecideWhichItemsHaveButtons) {
  Ship("Splitter.ini");
  Folder().Put("Buttons.ini",
               "[tbFileOpen1]\r\nDescription=Open...\r\nButtonTop=26\r\nButtonLeft=27\r\nVisible=0\r\nEnabled=1\r\n"
               "[tbFileSave1]\r\nDescription=\r\nButtonTop=2\r\nButtonLeft=2\r\nVisible=1\r\nEnabled=1\r\n");
  Start();
  ASSERT_EQ(ButtonCount(), 1);
  TToolbarButton* open = Form1->TBE->FindItem("tbFileOpen1")->Button();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->Top(), 26);
  EXPECT_EQ(open->Left(), 27);
  EXPECT_FALSE(open->Visible());
  EXPECT_TRUE(open->Enabled());
  EXPECT_EQ(Form1->TBE->FindItem("tbFileSave1")->Button(), nullptr);

  Form1->SaveButtonsToIni();
  EXPECT_EQ(Folder().Get("Buttons.ini"),
            "[tbFileOpen1]\r\nDescription=Open...\r\nButtonTop=26\r\nButtonLeft=27\r\nVisible=0\r\nEnabled=1\r\n");
}

TEST_F(ToolbarTest, ClickingAButtonClicksItsMenuItem) {
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  Start();
  // The About button runs the About menu command, which is seen here as the "Aboutbox" message box
  // being recorded.
  Form1->TBE->FindItem("tbHelpAbout1")->Button()->Click();
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_EQ(m_boxes.Last().Caption, "Aboutbox");
}

TEST_F(ToolbarTest, ToolbarWidthComesFromSplitterIniWithinBounds) {
  struct Case {
    const char* name;
    const char* splitter;  // nullptr: no file
    int result;
    int width;  // -1: the widest the palette allows, -2: one button
  };
  // Without a file the load returns 0 and keeps the form's width of 184; a file without the key
  // returns 1 and gives 190; 5000 is clamped to the widest and 0 to one button.
  const Case cases[] = {
      {"no file: the form's width", nullptr, 0, 184},
      {"no key", "[Toolbar]\r\n", 1, 190},
      {"stored", "[Toolbar]\r\nToolbarWidth=260\r\n", 1, 260},
      {"wider than the strip", "[Toolbar]\r\nToolbarWidth=5000\r\n", 1, -1},
      {"collapsed", "[Toolbar]\r\nToolbarWidth=0\r\n", 1, -2},
  };
  Ship("Buttons.ini");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Program("Splitter.ini"));
    if (c.splitter) Folder().Put("Splitter.ini", c.splitter);
    CreateWindows();
    Form1->ReadAppSettings();
    EXPECT_EQ(Form1->LoadSplitterFromIni(), c.result);
    // The negative sentinels are resolved only now, because both bounds need the created windows.
    int expected = c.width == -1 ? MaxToolbarWidth() : c.width == -2 ? MinToolbarWidth() : c.width;
    EXPECT_EQ(Form1->ToolbarPanel->Width(), expected);
    // SavedToolbarWidth is checked only when the file was read.
    if (c.result) {
      EXPECT_EQ(Form1->SavedToolbarWidth, expected);
    }
    // Windows are made again for each case so that no width carries over.
    DestroyWindows();
  }
}

TEST_F(ToolbarTest, DraggingTheBarMovesTheSplitWithinBounds) {
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  Start();
  TPanel* bar = Form1->SplitPanel;
  // The handlers are called directly: press at x 0, then move and release at dx, as a drag of dx
  // pixels.
  auto drag = [&](int dx) {
    Form1->SplitPanelMouseDown(bar, mbLeft, 0, 0, 0);
    Form1->SplitPanelMouseMove(bar, 0, dx, 0);
    Form1->SplitPanelMouseUp(bar, mbLeft, 0, dx, 0);
  };
  int start = Form1->ToolbarPanel->Width();
  drag(40);
  EXPECT_EQ(Form1->ToolbarPanel->Width(), start + 40);
  // After a drag the bar sits right after the toolbar, and the alignments are left as they were.
  EXPECT_EQ(bar->Left(), Form1->ToolbarPanel->Left() + Form1->ToolbarPanel->Width());
  EXPECT_EQ(Form1->ToolbarPanel->Align(), alLeft);
  EXPECT_EQ(Form1->PalettePanel->Align(), alClient);
  EXPECT_FALSE(Form1->SplitterDragging);

  // Drags far past either end are clamped to the two bounds.
  drag(-10000);
  EXPECT_EQ(Form1->ToolbarPanel->Width(), MinToolbarWidth());
  drag(10000);
  EXPECT_EQ(Form1->ToolbarPanel->Width(), MaxToolbarWidth());

  // Moving without a press first does nothing.
  int before = bar->Left();
  Form1->SplitPanelMouseMove(bar, 0, 30, 0);
  EXPECT_EQ(bar->Left(), before);
}

TEST_F(ToolbarTest, PaletteOffLetsTheToolbarFillTheStripAndOnGivesItsWidthBack) {
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  Start();
  int width = Form1->ToolbarPanel->Width();
  // With the palette off, the toolbar takes the whole strip, but its width is kept in
  // SavedToolbarWidth so that turning the palette on gives it back.
  Form1->View_ComponentPalette->Click();
  EXPECT_FALSE(Form1->View_ComponentPalette->Checked());
  EXPECT_FALSE(Form1->PalettePanel->Visible());
  EXPECT_FALSE(Form1->SplitPanel->Visible());
  EXPECT_EQ(Form1->ToolbarPanel->Align(), alClient);
  EXPECT_EQ(Form1->SavedToolbarWidth, width);

  Form1->View_ComponentPalette->Click();
  EXPECT_TRUE(Form1->PalettePanel->Visible());
  EXPECT_TRUE(Form1->SplitPanel->Visible());
  EXPECT_EQ(Form1->ToolbarPanel->Align(), alLeft);
  EXPECT_EQ(Form1->ToolbarPanel->Width(), width);
  EXPECT_EQ(Form1->SplitPanel->Left(), Form1->ToolbarPanel->Left() + width);
}

TEST_F(ToolbarTest, BothOffHideTheStripAndCheckNoWhistles) {
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  Start();
  int height = Form1->Height();
  // Hiding only the toolbar leaves the strip shown; hiding the palette as well hides it, leaves no
  // client height and checks NoWhistles. Showing the toolbar again undoes all three.
  Form1->View_Toolbar->Click();
  EXPECT_TRUE(Form1->Panel1->Visible());
  Form1->View_ComponentPalette->Click();
  EXPECT_FALSE(Form1->Panel1->Visible());
  EXPECT_EQ(Form1->ClientHeight(), 0);
  EXPECT_TRUE(Form1->View_NoWhistles->Checked());

  // From a toolbar button the sender is no menu item: the layout is only applied again.
  Form1->View_ComponentPaletteClick(Form1->TBE->Items(0));
  EXPECT_FALSE(Form1->Panel1->Visible());

  Form1->View_Toolbar->Click();
  EXPECT_TRUE(Form1->Panel1->Visible());
  EXPECT_FALSE(Form1->View_NoWhistles->Checked());
  EXPECT_EQ(Form1->Height(), height);
}

TEST_F(ToolbarTest, AViewToolbarOrPaletteButtonReappliesTheLayoutWithoutTogglingTheStrip) {
  struct Case {
    const char* name;
    const char* item;
  } cases[] = {
      {"Toolbar", "tbViewToolbar1"},
      {"Component Palette", "tbViewComponentPalette1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ship("Splitter.ini");
    // A Buttons.ini with only this item, so that a button for it exists.
    Folder().Put("Buttons.ini", std::string("[") + c.item +
                                    "]\r\nDescription=x\r\nButtonTop=2\r\nButtonLeft=2\r\nVisible=1\r\nEnabled=1\r\n");
    Start();
    TToolbarButton* button = Form1->TBE->FindItem(c.item)->Button();
    ASSERT_NE(button, nullptr);
    // Clicked as a user would; neither View item may toggle, and the strip and button stay shown.
    UserInput::ClickControl(button);
    EXPECT_TRUE(Form1->View_Toolbar->Checked());
    EXPECT_TRUE(Form1->View_ComponentPalette->Checked());
    EXPECT_TRUE(Form1->ToolbarPanel->Visible());
    EXPECT_TRUE(Form1->PalettePanel->Visible());
    EXPECT_TRUE(button->Visible());
    // Windows are destroyed so that the next case loads its own Buttons.ini.
    DestroyWindows();
  }
}

TEST_F(ToolbarTest, GridSnapsButtonsOntoWholeCellsInsideTheToolbar) {
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  Start();
  TToolbarEditor* editor = Form1->TBE;
  struct Case {
    const char* name;
    int x, y;
    TPoint expected;
  };
  // The expected points fit cells 25 wide and 24 high from an offset of 2: x 15 is 13 past the
  // offset, over half a cell, so it snaps to 2 + 25 = 27; x 13 is 11 past, so it stays at 2; y 14
  // is 12 past, half of 24, so it gives 26.
  const Case cases[] = {
      {"top left", 0, 0, {2, 2}},
      {"just past a cell's middle", 15, 14, {27, 26}},
      {"just before it", 13, 12, {2, 2}},
      {"second row", 60, 30, {52, 26}},
      {"left of the toolbar", -40, -40, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(editor->SnapToGrid(c.x, c.y), c.expected);
  }
  // Points far right and below must still snap to a cell whose whole button fits in the toolbar.
  TPoint farRight = editor->SnapToGrid(100000, 100000);
  EXPECT_LE(farRight.x + TToolbarEditor::ButtonWidth, Form1->ToolbarPanel->Width());
  EXPECT_LE(farRight.y + TToolbarEditor::ButtonHeight, Form1->ToolbarPanel->Height());
}

TEST_F(ToolbarTest, CustomisingAddsAndRemovesButtonsAndGivesTheStatesBack) {
  Ship("Splitter.ini");
  Folder().Put("Buttons.ini",
               "[tbFileOpen1]\r\nDescription=Open...\r\nButtonTop=2\r\nButtonLeft=2\r\nVisible=0\r\nEnabled=0\r\n");
  Start();
  TToolbarEditor* editor = Form1->TBE;
  TToolbarButton* open = editor->FindItem("tbFileOpen1")->Button();
  ASSERT_NE(open, nullptr);

  // This menu command starts customising. While customising, the Open button is shown and enabled
  // even though the file stored Visible=0 and Enabled=0.
  Form1->Properties1->Click();
  ASSERT_TRUE(editor->Customizing());
  TToolbarCustomizeForm* window = editor->CustomizeForm();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Caption(), "Toolbar Editor");
  EXPECT_EQ(window->CategoryList->Items()->Count(), 6);
  EXPECT_TRUE(open->Visible());
  EXPECT_TRUE(open->Enabled());

  // A command of the "Help" category dragged onto the toolbar.
  window->CategoryList->SetItemIndex(5);
  window->ShowCategory(5);
  window->CommandList->SetItemIndex(4);
  ASSERT_NE(window->SelectedItem(), nullptr);
  EXPECT_EQ(window->SelectedItem()->Name(), "tbHelpAbout1");
  EXPECT_TRUE(Form1->ToolbarPanel->DragOver(window->CommandList, 60, 30, dsDragMove));
  // Dropped at 60,30, which snaps to 52,26 as in the grid test.
  Form1->ToolbarPanel->DragDrop(window->CommandList, 60, 30);
  TToolbarButton* about = editor->FindItem("tbHelpAbout1")->Button();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->Left(), 52);
  EXPECT_EQ(about->Top(), 26);

  // Clicks run no command while customising.
  about->Click();
  EXPECT_EQ(m_boxes.Count(), 0);

  // The Open button dragged off the toolbar onto the commands.
  EXPECT_TRUE(window->CommandList->DragOver(open, 5, 5, dsDragMove));
  window->CommandList->DragDrop(open, 5, 5);
  // The button's removal is waited for for up to 2000 ms rather than checked right after the drop.
  EXPECT_TRUE(UserInput::RunUntil([&] { return editor->FindItem("tbFileOpen1")->Button() == nullptr; }, 2000));

  // Closing the editor window ends customising. About keeps its enabled and visible states, and
  // the save holds only that button at its snapped place.
  window->CloseButton->Click();
  EXPECT_FALSE(editor->Customizing());
  EXPECT_TRUE(about->Enabled());
  EXPECT_TRUE(about->Visible());
  Form1->SaveButtonsToIni();
  EXPECT_EQ(Folder().Get("Buttons.ini"),
            "[tbHelpAbout1]\r\nDescription=About\r\nButtonTop=26\r\nButtonLeft=52\r\nVisible=1\r\nEnabled=1\r\n");
}

// The file stores the Exit button as hidden; closing the main window while customising ends
// customising, and the file afterwards still reads Visible=0.
TEST_F(ToolbarTest, ClosingWhileCustomisingKeepsTheButtonsOwnStates) {
  Ship("Splitter.ini");
  const std::string hidden =
      "[tbFileExit1]\r\nDescription=Exit\r\nButtonTop=2\r\nButtonLeft=2\r\nVisible=0\r\nEnabled=1\r\n";
  Folder().Put("Buttons.ini", hidden);
  Start();
  Form1->Properties1->Click();
  ASSERT_TRUE(Form1->TBE->Customizing());
  TCloseAction action = caFree;
  Form1->FormClose(Form1, action);
  EXPECT_FALSE(Form1->TBE->Customizing());
  EXPECT_EQ(Folder().Get("Buttons.ini"), hidden);
}

TEST_F(ToolbarTest, UpdateButtonsFollowsTheMenuItems) {
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  Start();
  TToolbarButton* save = Form1->TBE->FindItem("tbFileSave1")->Button();
  ASSERT_NE(save, nullptr);
  // UpdateButtons copies each menu item's Enabled state to its button.
  Form1->File_Save->SetEnabled(false);
  Form1->TBE->UpdateButtons();
  EXPECT_FALSE(save->Enabled());
  Form1->File_Save->SetEnabled(true);
  Form1->TBE->UpdateButtons();
  EXPECT_TRUE(save->Enabled());
}

TEST_F(ToolbarTest, AFileThatCannotBeReadIsReportedAndKept) {
  struct Case {
    const char* file;
    const char* loadCaption;
    const char* saveCaption;
  };
  const Case cases[] = {{"Buttons.ini", "LoadButtonsFromIni Exception", "SaveButtonsToIni Exception"},
                        {"Splitter.ini", "LoadSplitterFromIni Exception", "SaveSplitterToIni Exception"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Ship("Buttons.ini");
    Ship("Splitter.ini");
    // Every open of this one file fails with EACCES, for as long as the fault object lives.
    ScopedFileFault unreadable(FileStep::Open, Program(c.file), EACCES, ScopedFileFault::kEveryTime);
    m_boxes.Clear();
    Start();
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Caption, c.loadCaption);
    // The toolbar the form made, at its design width.
    EXPECT_EQ(ButtonCount(), static_cast<int>(DefaultToolbarButtons.size()));
    TCloseAction action = caFree;
    // Closing tries to save and reports that as well.
    Form1->FormClose(Form1, action);
    EXPECT_EQ(m_boxes.Last().Caption, c.saveCaption);
    // The file must still equal the copy under the source tree, so the failed save did not
    // overwrite it.
    std::string shipped = std::string(ORRERY_SOURCE_DIR) + "/program/folder/" + c.file;
    EXPECT_EQ(Folder().Get(c.file), ReadBytes(shipped));
    DestroyWindows();
  }
}

TEST_F(ToolbarTest, AFailedSaveIsReportedWithTheFileAndTheSystemsReason) {
  struct File {
    const char* name;
    void (TForm1::*save)();
    const char* text;
    const char* caption;
  };
  const File files[] = {
      {"Buttons.ini", &TForm1::SaveButtonsToIni, "Exception occured while saving button coordinates to inifile",
       "SaveButtonsToIni Exception"},
      {"Splitter.ini", &TForm1::SaveSplitterToIni, "Exception occured while saving Splitter coordinates to inifile",
       "SaveSplitterToIni Exception"},
  };
  enum class Fault { FolderInItsPlace, FullDisk };
  struct Case {
    const char* name;
    Fault fault;
    const char* reason;
  };
  // Each save is tried against each fault: a folder with a child in the file's place, or every
  // write failing with ENOSPC.
  const Case cases[] = {
      {"a folder in the file's place", Fault::FolderInItsPlace, "Is a directory"},
      {"a full disk", Fault::FullDisk, "No space left on device"},
  };
  Ship("Splitter.ini");
  // Started once, without Buttons.ini, before the loop; each pass ships both files again.
  Start();
  for (const File& f : files) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.name);
      Ship("Splitter.ini");
      Ship("Buttons.ini");
      std::optional<ScopedFileFault> full;
      if (c.fault == Fault::FolderInItsPlace) {
        std::filesystem::remove(Program(f.name));
        std::filesystem::create_directories(Program(std::string(f.name) + "/kept"));
      } else {
        full.emplace(FileStep::Write, Program(f.name), ENOSPC, ScopedFileFault::kEveryTime);
      }
      // The old bytes are read only for the full disk, since a folder cannot be read as a file.
      const std::string before = c.fault == Fault::FullDisk ? Folder().Get(f.name) : std::string();
      int boxes = m_boxes.Count();
      (Form1->*f.save)();
      ASSERT_EQ(m_boxes.Count(), boxes + 1);
      // Expected text: the message, a newline, the file's path, ": " and the system's text for the
      // error.
      EXPECT_EQ(m_boxes.Last().Text, std::string(f.text) + "\n" + Program(f.name) + ": " + c.reason);
      EXPECT_EQ(m_boxes.Last().Caption, f.caption);
      EXPECT_EQ(MessageBoxRecorder::Icon(m_boxes.Last()), MB_ICONEXCLAMATION);
      if (c.fault == Fault::FolderInItsPlace) {
        // The failed save must leave the folder and its child in place; it is then removed for the
        // next pass.
        EXPECT_TRUE(std::filesystem::is_directory(Program(std::string(f.name) + "/kept")));
        std::filesystem::remove_all(Program(f.name));
      } else {
        EXPECT_EQ(Folder().Get(f.name), before);
      }
    }
  }
}

TEST_F(ToolbarTest, HintsShowWhileAnotherWindowOfTheProgramIsActive) {
  Ship("Splitter.ini");
  Ship("Buttons.ini");
  Start();
  QWidget* button = Form1->TBE->FindItem("tbFileOpen1")->Button()->Widget();
  // Another window of the program is made active first, and the wait is up to 2000 ms.
  Form2->BringToFront();
  ASSERT_TRUE(UserInput::RunUntil([] { return QApplication::activeWindow() == Form2->Widget(); }, 2000));
  // Two moves inside the button, so that it sees the pointer move over it.
  QTest::mouseMove(button, QPoint(5, 5));
  QTest::mouseMove(button, QPoint(6, 6));
  EXPECT_TRUE(UserInput::RunUntil([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), "Open");
}

// The glyphs and the project trees' pictures are the style's own pictures at the size drawn, in both
// states, whether the style has the picture at that size or the icon scales it.
TEST(ToolbarGlyphs, AreTheStylesPicturesAtTheSizeDrawn) {
  UserInput::EnsureApplication();
  // The style's standard picture drawn at 16 by 16 in the given mode.
  auto iconPicture = [](QStyle::StandardPixmap picture, QIcon::Mode mode) {
    return QApplication::style()->standardIcon(picture).pixmap(16, 16, mode).toImage();
  };
  struct Case {
    const char* item;
    QStyle::StandardPixmap picture;
  };
  const Case cases[] = {{"tbFileOpen1", QStyle::SP_DialogOpenButton},
                        {"tbRunRun1", QStyle::SP_MediaPlay},
                        {"tbViewNewEditorWindow1", QStyle::SP_TitleBarNormalButton},
                        {"tbHelpAbout1", QStyle::SP_MessageBoxQuestion}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(ToolbarGlyph(c.item).Image(), iconPicture(c.picture, QIcon::Normal));
  }
  // The Cut glyph is 18 wide, and an unknown item gives an empty glyph.
  EXPECT_EQ(ToolbarGlyph("tbEditCut1").Width(), 18);
  EXPECT_TRUE(ToolbarGlyph("noSuchItem").Empty());
  // The palette glyph holds two 16-pixel pictures side by side: normal on the left, disabled on
  // the right.
  const QImage pair = PaletteGlyph("SpeedButton1").Image();
  EXPECT_EQ(pair.copy(0, 0, 16, 16), iconPicture(QStyle::SP_DialogOpenButton, QIcon::Normal));
  EXPECT_EQ(pair.copy(16, 0, 16, 16), iconPicture(QStyle::SP_DialogOpenButton, QIcon::Disabled));
  // The project trees show their pictures by index, so the order is what counts.
  const QStyle::StandardPixmap treePictures[] = {QStyle::SP_DirClosedIcon,          QStyle::SP_DirOpenIcon,
                                                 QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon,
                                                 QStyle::SP_ComputerIcon,           QStyle::SP_DriveCDIcon};
  std::vector<TBitmap> shipped = ProjectTreePictures();
  ASSERT_EQ(shipped.size(), std::size(treePictures));
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    SCOPED_TRACE(i);
    // The same pixels, shown premultiplied as the style's picture is drawn; a picture read from a
    // PNG file also names its colour space, which drawing it does not use.
    QImage expected = iconPicture(treePictures[i], QIcon::Normal).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    expected.setColorSpace(QColorSpace());
    EXPECT_EQ(shipped[i].Image(), expected);
  }
}
