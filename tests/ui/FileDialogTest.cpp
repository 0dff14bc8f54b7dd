// Open and save dialogs: kept state, default extension, filters and the current folder.
#include "UiTest.h"

#include <filesystem>
#include <fstream>

#include "support/ScopedCurrentFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class FileDialogTest : public UiTest {
protected:
  void SetUp() override {
    // The fixture's "src/sub/main.asm" is the file several tests choose relative to an initial
    // folder.
    fs::create_directories(root / "src" / "sub");
    std::ofstream(root / "src" / "sub" / "main.asm") << "x";
  }
  // temp is declared before root because root binds to temp.Path() and members initialise in
  // declaration order.
  TempFolder temp{"ui_dialogs"};
  const fs::path& root = temp.Path();
  // A confirmed dialog moves the current folder; the next test finds it where it was.
  ScopedCurrentFolder keepCurrentFolder;
  // Read after keepCurrentFolder is made, so it names the folder the test started in.
  const fs::path original = fs::current_path();
};

TEST_F(FileDialogTest, ChosenFilesFolderBecomesTheCurrentFolder) {
  // The folder's name may be any bytes the file system takes, not only UTF-8.
  for (const char* folder : {"sub", "l\xe9t\xe9t x"}) {
    SCOPED_TRACE(folder);
    const fs::path file = root / "src" / folder / "main.asm";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
    TOpenDialog dialog(nullptr);
    FileDialogAnswers answers;
    // Answers are used in order: the first Execute takes this choice, the second takes the Cancel.
    answers.Choose(file.string());
    // The cancel is queued now and is used by the second Execute below.
    answers.Cancel();
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), file.string());
    EXPECT_EQ(fs::current_path(), file.parent_path());

    // Moving away first shows that a cancelled run leaves the current folder where it is rather
    // than setting it back.
    fs::current_path(root);
    EXPECT_FALSE(dialog.Execute());  // cancelled: nothing changes
    EXPECT_EQ(fs::current_path(), root);
    // A cancelled run keeps the file name of the last confirmed run.
    EXPECT_EQ(dialog.FileName(), file.string());
  }
}

TEST_F(FileDialogTest, StateIsKeptBetweenUsersAndReachesTheDialog) {
  TOpenDialog shared(nullptr);
  FileDialogAnswers answers;
  shared.SetFilter("Asm source files (*.asm)|*.ASM|Header files (*.inc)|*.INC");
  shared.SetFilterIndex(2);
  shared.SetInitialDir((root / "src").string());
  // The second argument is the filter chosen in the dialog: the run sets index 2, the user picks
  // 1, and FilterIndex reports 1 afterwards.
  answers.Choose("sub/main.asm", 1);  // relative to the folder it opens in
  ASSERT_TRUE(shared.Execute());
  EXPECT_EQ(shared.FileName(), (root / "src" / "sub" / "main.asm").string());
  EXPECT_EQ(shared.FilterIndex(), 1);

  answers.Cancel();
  shared.Execute();  // the next user sets nothing and sees what the first one left
  // Every Execute records a request with the state it passed to the dialog; the second one shows
  // what the first run left behind.
  ASSERT_EQ(answers.Requests().size(), 2u);
  const FileDialogRequest& second = answers.Requests()[1];
  EXPECT_EQ(second.Filter, "Asm source files (*.asm)|*.ASM|Header files (*.inc)|*.INC");
  EXPECT_EQ(second.FilterIndex, 1);
  EXPECT_EQ(second.InitialDir, (root / "src").string());
  EXPECT_EQ(second.FileName, (root / "src" / "sub" / "main.asm").string());
}

TEST_F(FileDialogTest, DefaultExtensionAndNoChangeDir) {
  struct Case {
    const char* name;
    const char* defaultExt;
    const char* typed;
    const char* expectedName;
  };
  const Case cases[] = {
      {"appended with its dot", ".asm", "new", "new.asm"},
      {"appended without a dot given", "asm", "new", "new.asm"},
      {"not appended to a name with an extension", ".asm", "new.inc", "new.inc"},
      {"no default", "", "new", "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSaveDialog dialog(nullptr);
    dialog.SetDefaultExt(c.defaultExt);
    // ofNoChangeDir keeps the current folder, and the typed name is resolved against the initial
    // folder, not against the current one.
    dialog.SetOptions(ofNoChangeDir | ofOverwritePrompt);
    dialog.SetInitialDir(root.string());
    FileDialogAnswers answers;
    answers.Choose(c.typed);
    // Resetting before each run makes the check after Execute independent of the previous case.
    fs::current_path(original);
    ASSERT_TRUE(dialog.Execute());
    // "asm" and ".asm" both give "new.asm"; a typed extension wins over the default one.
    EXPECT_EQ(dialog.FileName(), (root / c.expectedName).string());
    EXPECT_EQ(fs::current_path(), original);
  }
}

TEST_F(FileDialogTest, ATypedNameThatExistsIsTakenAsItIsInItsOwnLetterCase) {
  std::ofstream(root / "Makefile") << "all:";
  std::ofstream(root / "notes.asm") << "x";
  struct Case {
    const char* name;
    const char* typed;
    const char* expectedName;
  };
  // An existing name without an extension is kept; a name that exists only with the default
  // extension gets it; letter case is not folded, so "Notes.asm" is not matched to notes.asm; a
  // new name gets the extension.
  const Case cases[] = {
      {"a file without an extension", "Makefile", "Makefile"},
      {"a name that exists only with the default extension", "src/sub/main", "src/sub/main.asm"},
      {"another letter case is another file", "Notes.asm", "Notes.asm"},
      {"a new name gets the default extension", "Makefile2", "Makefile2.asm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TOpenDialog dialog(nullptr);
    dialog.SetDefaultExt(".asm");
    dialog.SetOptions(ofNoChangeDir | ofFileMustExist);
    dialog.SetInitialDir(root.string());
    FileDialogAnswers answers;
    answers.Choose(c.typed);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), (root / c.expectedName).string());
  }
}

// A dot in the folder's name is no extension of the file's: in asm-1.0/, "main" opens main.asm
// and a save under "main" adds ".asm".
TEST_F(FileDialogTest, ADotInTheFoldersNameIsNoExtensionOfTheFile) {
  const fs::path folder = root / "asm-1.0";
  fs::create_directories(folder);
  std::ofstream(folder / "main.asm") << "x";
  struct Case {
    const char* name;
    bool save;
  };
  const Case cases[] = {{"open", false}, {"save", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TOpenDialog open(nullptr);
    TSaveDialog save(nullptr);
    // TSaveDialog binds to a TOpenDialog reference, so both kinds run through the same steps.
    TOpenDialog& dialog = c.save ? save : open;
    dialog.SetDefaultExt(".asm");
    dialog.SetOptions(ofNoChangeDir);
    dialog.SetInitialDir(folder.string());
    FileDialogAnswers answers;
    answers.Choose("main");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), (folder / "main.asm").string());
  }
}

TEST_F(FileDialogTest, FilterBecomesQtNameFilters) {
  // Each "description|patterns" pair becomes one filter, with the ';'-separated patterns joined by
  // spaces in parentheses: "*.txt; *.TXT" gives "(*.txt *.TXT)", and the "(*.*)" already in a
  // description stays.
  QStringList filters = QtNameFilters("Orrery Project Files|*.kqp|All (*.*)|*.*;*|Text|*.txt; *.TXT");
  ASSERT_EQ(filters.size(), 3);
  EXPECT_EQ(filters[0], QString("Orrery Project Files (*.kqp)"));
  EXPECT_EQ(filters[1], QString("All (*.*) (*.* *)"));
  EXPECT_EQ(filters[2], QString("Text (*.txt *.TXT)"));
  // An empty filter string gives no filters at all.
  EXPECT_TRUE(QtNameFilters("").isEmpty());
}

}  // namespace
