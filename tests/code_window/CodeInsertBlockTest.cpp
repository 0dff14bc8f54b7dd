// Inserting a code block of Dialog.scr into the active page or into the open project's files.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "CodeInsertBlock.h"
#include "FakeEditor.h"
#include "LibraryFixture.h"
#include "rtl/FileFaults.h"
#include "rtl/SysUtils.h"
#include "rtl/TStringList.h"
#include "ui/VclTypes.h"
#include "ui/testing/MessageBoxRecorder.h"

namespace {

using Lines = std::vector<AnsiString>;

// The project manager's global data as the insertion meets it.
class FakeProjectData : public CodeInsertProjectData {
public:
  AnsiString GlobalDataFile() override { return File; }
  // Reports a change only when the file exists and its text differs from OnDisk, the text last
  // loaded or saved here.
  bool GlobalDataChangedOnDisk() override {
    TStringList onDisk;
    if (!FileExists(File)) return false;
    onDisk.LoadFromFile(File);
    return onDisk.Text() != OnDisk;
  }
  // Counts every load; with KeepEdits the working copy stays as it was, standing for a user who
  // keeps unsaved edits, otherwise this project's data file is loaded.
  void LoadGlobalData() override {
    ++Loads;
    if (KeepEdits) return;
    Load(ProjectMainData);
  }
  void AppendGlobalDataLine(const AnsiString& line) override { Data.Add(line); }
  // Writes the working copy to its file and records that text as what is on disk.
  void SaveGlobalData() override {
    Data.SaveToFile(File);
    OnDisk = Data.Text();
    ++Saves;
  }
  // Makes fileName the working copy, as if the project manager had loaded it.
  void Load(const AnsiString& fileName) {
    Data.LoadFromFile(fileName);
    File = fileName;
    OnDisk = Data.Text();
  }

  LineList Data;
  AnsiString File;
  AnsiString OnDisk;
  // The file LoadGlobalData reads when KeepEdits is off.
  AnsiString ProjectMainData;
  bool KeepEdits = false;
  int Loads = 0;
  int Saves = 0;
};

class CodeInsertBlock : public ::testing::Test {
protected:
  void SetUp() override {
    // Dialog.scr holds FileOpenDialog with data and code lines, Plain with code only, and
    // Elsewhere under another owner.
    WriteLibrary(m_folder / "Dialog.scr",
                 {
                     {"Win32", "FileOpenDialog", etCode, {"ofn dd 0", "name db 0"}, {"GetOpenFile:", "        ret"}},
                     {"Win32", "Plain", etCode, {}, {"plain:"}},
                     {"Other", "Elsewhere", etCode, {"x dd 0"}, {"elsewhere:"}},
                 });
  }
  void Insert(const char* block, const char* library = "Dialog.scr", const char* owner = "Win32") {
    // The library path, block name and owner go in together; the project, the global data and the
    // editor are what the insertion may change.
    InsertCodeBlock({m_folder / library, block, owner}, m_project, &m_data, m_editor);
  }
  void OpenProject() {
    // Both modules get known text so each test can compare the files after an insertion.
    m_folder.Put("proj/MainData.asm", ".data\r\nINCLUDE WIN32.INC\r\n");
    m_folder.Put("proj/UserProc.asm", "; user procedures\r\nfirst:\r\n");
    m_project.ProjectOpen = 1;
    m_project.ProjectFile = m_folder / "proj/project.ini";
    m_project.MainDataFile = m_folder / "proj/MainData.asm";
    m_project.UserProcFile = m_folder / "proj/UserProc.asm";
    m_data.ProjectMainData = m_project.MainDataFile;
  }

  TempFolder m_folder{"code_block_insertion"};
  SettingsRecords::PROJSTRUCT m_project;
  FakeProjectData m_data;
  FakeEditor m_editor;
};

TEST_F(CodeInsertBlock, WithoutAProjectThePageGetsDataAboveCodeAndCodeAtTheEnd) {
  m_editor.Page.Lines = {"; page", ".CODE", "main:"};
  Insert("fileopendialog");
  // Without a project, the data lines go under a new ".data" line just above the ".CODE" line and
  // the code lines at the end; "fileopendialog" finds FileOpenDialog regardless of case.
  EXPECT_EQ(m_editor.Page.Lines,
            (Lines{"; page", ".data", "ofn dd 0", "name db 0", ".CODE", "main:", "GetOpenFile:", "        ret"}));
  // A block with no data lines adds no ".data" line.
  Insert("Plain");
  EXPECT_EQ(m_editor.Page.Lines.back(), "plain:");
}

TEST_F(CodeInsertBlock, WithoutAPageNothingHappens) {
  m_editor.HasPage = false;
  // With no page open, even a missing block raises nothing.
  EXPECT_NO_THROW(Insert("FileOpenDialog"));
  EXPECT_NO_THROW(Insert("Missing"));
  EXPECT_TRUE(m_editor.Text.empty());
}

TEST_F(CodeInsertBlock, AMissingBlockPutsTheErrorAndTheFirstBlockNameAtTheCaret) {
  struct Case {
    const char* name;
    const char* library;
    const char* owner;
    const char* expected;
  };
  const Case cases[] = {
      {"block of another owner", "Dialog.scr", "Win32", "<Error! Functions Not Found!\nFileOpenDialog>"},
      {"missing library", "none.scr", "Win32", "<Error! Functions Not Found!\n>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_editor.Text = "<selected>";
    m_editor.SelStart = 1;
    m_editor.SelLength = 8;
    // The selection "selected" is replaced by the error and the first name in the owner's list,
    // leaving the angle brackets; a missing library has no names to list.
    Insert("Elsewhere", c.library, c.owner);
    EXPECT_EQ(m_editor.Text, c.expected);
  }
}

TEST_F(CodeInsertBlock, ACorruptLibraryRaisesAndChangesNothing) {
  // Sixty-four 0x7f bytes are no SCR file, so the library raises before the page is touched.
  m_folder.Put("Bad.scr", std::string(64, '\x7f'));
  m_editor.Page.Lines = {".code"};
  EXPECT_THROW(Insert("FileOpenDialog", "Bad.scr"), Exception);
  EXPECT_EQ(m_editor.Page.Lines, (Lines{".code"}));
}

TEST_F(CodeInsertBlock, WithAProjectDataGoesToItsGlobalDataAndCodeToTheEndOfUserProc) {
  OpenProject();
  m_editor.Page.Lines = {".code"};
  Insert("FileOpenDialog");
  // The working copy held no file, so it was loaded from this project's module first.
  EXPECT_EQ(m_data.Loads, 1);
  EXPECT_EQ(m_data.Saves, 2);
  EXPECT_EQ(m_folder.Get("proj/MainData.asm"), ".data\r\nINCLUDE WIN32.INC\r\nofn dd 0\r\nname db 0\r\n");
  EXPECT_EQ(m_folder.Get("proj/UserProc.asm"), "; user procedures\r\nfirst:\r\nGetOpenFile:\r\n        ret\r\n");
  // With a project open the active page is left alone.
  EXPECT_EQ(m_editor.Page.Lines, (Lines{".code"}));
}

TEST_F(CodeInsertBlock, GlobalDataOfAnotherProjectIsReplacedByThisProjectsFile) {
  OpenProject();
  m_folder.Put("other/MainData.asm", "other project\r\n");
  // The working copy holds the other project's file, which must not receive this project's data
  // lines.
  m_data.Load(m_folder / "other/MainData.asm");
  Insert("FileOpenDialog");
  EXPECT_EQ(m_folder.Get("other/MainData.asm"), "other project\r\n");
  EXPECT_EQ(m_data.File, m_project.MainDataFile);
  EXPECT_EQ(m_folder.Get("proj/MainData.asm"), ".data\r\nINCLUDE WIN32.INC\r\nofn dd 0\r\nname db 0\r\n");

  // Holding this project's file already, unsaved lines of the working copy are kept.
  m_data.Data.Add("; typed by hand");
  Insert("FileOpenDialog");
  EXPECT_EQ(m_data.Loads, 1);
  // Four lines came from the first insertion; the hand-typed line still sits after them, so the
  // copy was not loaded again.
  EXPECT_EQ(m_data.Data.Lines[4], "; typed by hand");

  // The user keeps the other project's edits: nothing is added to either file.
  m_data.Load(m_folder / "other/MainData.asm");
  m_data.KeepEdits = true;
  // KeepEdits leaves the other project's copy in place, and the insertion refuses rather than
  // write into it.
  EXPECT_THROW(Insert("FileOpenDialog"), Exception);
  EXPECT_EQ(m_folder.Get("other/MainData.asm"), "other project\r\n");
  EXPECT_EQ(m_data.Data.Lines, (Lines{"other project"}));
}

TEST_F(CodeInsertBlock, ACopyOlderThanItsFileIsNeverSavedOverIt) {
  OpenProject();
  m_data.Load(m_project.MainDataFile);
  // The file changes on disk after the copy was loaded, so the copy is now older than its file.
  m_folder.Put("proj/MainData.asm", ".data\r\nmine DD 1\r\n");
  Insert("Plain");
  EXPECT_EQ(m_data.Loads, 0) << "a block without data lines leaves the global data alone";
  Insert("FileOpenDialog");
  EXPECT_EQ(m_data.Loads, 1);
  // The copy was reloaded before the data lines were appended, so the newer line survives.
  EXPECT_EQ(m_folder.Get("proj/MainData.asm"), ".data\r\nmine DD 1\r\nofn dd 0\r\nname db 0\r\n");

  // The user keeps unsaved edits of the older copy: nothing is added to either module.
  m_folder.Put("proj/MainData.asm", ".data\r\nnewer DD 2\r\n");
  const std::string userProc = m_folder.Get("proj/UserProc.asm");
  m_data.KeepEdits = true;
  EXPECT_THROW(Insert("FileOpenDialog"), Exception);
  EXPECT_EQ(m_folder.Get("proj/MainData.asm"), ".data\r\nnewer DD 2\r\n");
  EXPECT_EQ(m_folder.Get("proj/UserProc.asm"), userProc);
}

TEST_F(CodeInsertBlock, RelativeModuleNamesAreTakenFromTheProjectsFolder) {
  OpenProject();
  m_project.ProjectFile = m_folder / "proj/project.ini";
  // Module names without a folder are joined to the project file's folder; USERPROC.asm still
  // finds UserProc.asm.
  m_project.MainDataFile = "MainData.asm";
  m_project.UserProcFile = "USERPROC.asm";
  m_data.ProjectMainData = m_folder / "proj/MainData.asm";
  Insert("FileOpenDialog");
  EXPECT_EQ(m_folder.Get("proj/MainData.asm"), ".data\r\nINCLUDE WIN32.INC\r\nofn dd 0\r\nname db 0\r\n");
  EXPECT_EQ(m_folder.Get("proj/UserProc.asm"), "; user procedures\r\nfirst:\r\nGetOpenFile:\r\n        ret\r\n");
}

TEST_F(CodeInsertBlock, AUserProcThatCannotBeWrittenStaysWholeAndTheErrorSaysWhereTheDataWent) {
  const std::string savedData = ".data\r\nINCLUDE WIN32.INC\r\nofn dd 0\r\nname db 0\r\n";
  struct Case {
    const char* name;
    bool dataPageOpen;
    const char* where;
    std::string mainData;
  } cases[] = {
      {"data saved to its file", false, "saved to ", savedData},
      {"data added to its open page", true, "added to the page of ", ".data\r\nINCLUDE WIN32.INC\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenProject();
    // Each case starts from a fresh fake, since OpenProject rewrites both modules.
    m_data = FakeProjectData();
    m_data.ProjectMainData = m_project.MainDataFile;
    m_editor.OpenPages.clear();
    if (c.dataPageOpen) m_editor.OpenPages[m_project.MainDataFile].Lines = {".data"};
    // Writes to UserProcFile fail with ENOSPC while this object lives.
    ScopedFileFault fullDisk(FileStep::Write, m_project.UserProcFile, ENOSPC);
    try {
      Insert("FileOpenDialog");
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, "Unable to write to " + m_project.UserProcFile + ".\nThe code block's data lines were " +
                               c.where + m_project.MainDataFile + "; its code lines were not.");
    }
    // The user-procedure module keeps its old text; only where the data lines went differs between
    // the cases.
    EXPECT_EQ(m_folder.Get("proj/UserProc.asm"), "; user procedures\r\nfirst:\r\n");
    EXPECT_EQ(m_folder.Get("proj/MainData.asm"), c.mainData);
  }
}

TEST_F(CodeInsertBlock, OpenPagesOfTheModulesGetTheLinesInsteadOfTheFiles) {
  OpenProject();
  LineList& page = m_editor.OpenPages[m_project.UserProcFile];
  page.Lines = {"; user procedures", "edited:"};
  LineList& dataPage = m_editor.OpenPages[m_project.MainDataFile];
  dataPage.Lines = {".data", "mine DD 1"};
  // With both modules open as pages, the lines go into the pages, which are marked modified, and
  // neither file nor the global data is saved.
  Insert("FileOpenDialog");
  EXPECT_EQ(page.Lines, (Lines{"; user procedures", "edited:", "GetOpenFile:", "        ret"}));
  EXPECT_TRUE(page.Modified);
  EXPECT_EQ(m_folder.Get("proj/UserProc.asm"), "; user procedures\r\nfirst:\r\n");
  EXPECT_EQ(dataPage.Lines, (Lines{".data", "mine DD 1", "ofn dd 0", "name db 0"}));
  EXPECT_TRUE(dataPage.Modified);
  EXPECT_EQ(m_data.Saves, 0);
  EXPECT_EQ(m_folder.Get("proj/MainData.asm"), ".data\r\nINCLUDE WIN32.INC\r\n");
}

TEST_F(CodeInsertBlock, AProjectWithoutItsModulesIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    bool clearData;
    bool clearUserProc;
    bool removeUserProc;
  };
  const Case cases[] = {
      {"no global data module", true, false, false},
      {"no user-procedure module", false, true, false},
      {"user-procedure module missing", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenProject();
    // Each case breaks one module; the insertion must raise before saving any global data or
    // touching MainData.asm.
    if (c.clearData) m_project.MainDataFile.clear();
    if (c.clearUserProc) m_project.UserProcFile.clear();
    if (c.removeUserProc) std::filesystem::remove(m_folder / "proj/UserProc.asm");
    m_data = FakeProjectData();
    m_data.ProjectMainData = m_project.MainDataFile;
    EXPECT_THROW(Insert("FileOpenDialog"), Exception);
    EXPECT_EQ(m_data.Saves, 0);
    EXPECT_EQ(m_folder.Get("proj/MainData.asm"), ".data\r\nINCLUDE WIN32.INC\r\n");
  }
}

// A project file from elsewhere may name any file as its user-procedure module; the test keeps
// that file inside its own folder, beside the project's.
TEST_F(CodeInsertBlock, AUserProcOutsideTheProjectFolderIsWrittenOnlyWhenTheUserAgrees) {
  MessageBoxRecorder boxes;
  const std::string victim = "; someone else's file\r\n";
  struct Case {
    const char* name;
    int answer;
    std::string userProc;
    int saves;
  } cases[] = {
      {"No writes nothing", IDNO, victim, 0},
      {"Yes writes it", IDYES, victim + "GetOpenFile:\r\n        ret\r\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenProject();
    m_folder.Put("victim/code.asm", victim);
    // The relative name climbs out of proj into a sibling folder.
    m_project.UserProcFile = "../victim/code.asm";
    m_data = FakeProjectData();
    m_data.ProjectMainData = m_project.MainDataFile;
    boxes.Clear();
    boxes.Answer(c.answer);
    if (c.answer == IDNO) {
      // Answering No raises EAbort and leaves the file and the global data untouched.
      EXPECT_THROW(Insert("FileOpenDialog"), EAbort);
    } else {
      Insert("FileOpenDialog");
    }
    ASSERT_EQ(boxes.Count(), 1);
    // The path in the question is the project folder joined with the name as given, with ".." left
    // unresolved.
    EXPECT_EQ(boxes.Last().Text,
              m_folder / "proj/../victim/code.asm" + std::string(" is outside the project folder. Write to it?"));
    EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Last()), MB_YESNO);
    EXPECT_EQ(m_folder.Get("victim/code.asm"), c.userProc);
    EXPECT_EQ(m_data.Saves, c.saves);
  }
}

TEST_F(CodeInsertBlock, ABlockWithoutDataLinesNeedsNoGlobalData) {
  OpenProject();
  m_project.MainDataFile.clear();
  // No global data object is passed and the project names no data module; a block without data
  // lines still reaches UserProc.
  InsertCodeBlock({m_folder / "Dialog.scr", "Plain", "Win32"}, m_project, nullptr, m_editor);
  EXPECT_EQ(m_folder.Get("proj/UserProc.asm"), "; user procedures\r\nfirst:\r\nplain:\r\n");
}

}  // namespace
