// Which file a page owns, and whether a save to a name replaces another file, overwrites a change
// another program made or leaves out content the page could not take.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/ScopedCurrentFolder.h"
#include "support/TempFolder.h"
#include "engines/editor/PageFile.h"

namespace fs = std::filesystem;

namespace {

// A folder holding the page's own file shared.asm, another file other.asm, a link to the page's
// file and a folder sub; the current folder is the folder while a test runs, so a relative name or an
// untitled page's name finds its file there.
class PageFileTest : public ::testing::Test {
protected:
  // shared.asm holds "nop\r\n", the content whose stamp the overwrite test takes as known;
  // link.asm is a relative link that resolves inside the folder.
  PageFileTest() {
    folder.Put("shared.asm", "nop\r\n");
    folder.Put("other.asm", "keep");
    fs::create_symlink("shared.asm", folder.Path() / "link.asm");
    fs::create_directory(folder.Path() / "sub");
  }

  // Turns every '/' into '\' so that the page's name is written with the other separator.
  std::string SystemStyle(std::string path) const {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  }

  TempFolder folder{"editor_page_file"};
  // Members are built in order, so the current folder changes only after the folder exists and is
  // restored before the folder is destroyed.
  ScopedCurrentFolder inFolder{folder.Path()};
  const std::string page = folder / "shared.asm";
};

// A bare name is untitled even when a file of that name lies in the current folder, as
// "shared.asm" does; a name with a folder part in either separator style has its own file.
TEST_F(PageFileTest, AnUntitledNameHasNoFileAPathHasOne) {
  struct Case {
    const char* name;
    bool ownFile;
  };
  const Case cases[] = {
      {"Unit1", false},       {"", false},         {"/tmp/x/a.asm", true},
      {"C:\\x\\a.asm", true}, {"sub/a.asm", true}, {"shared.asm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HasOwnFile(c.name), c.ownFile);
  }
}

TEST_F(PageFileTest, ThePagesOwnFileIsFoundUnderEverySpellingOfIt) {
  // A real file bearing an untitled name, so the last case shows that the name alone does not make
  // it the page's own.
  folder.Put("Unit1", "a file bearing an untitled name");
  struct Case {
    const char* name;
    std::string pageName;
    std::string fileName;
    LetterCase letters;
    bool own;
  };
  // The same file reached through a relative name, "..", or a link counts as the page's own. A
  // difference in letter case counts only under AnyCase, and a page whose file is gone owns
  // nothing.
  const Case cases[] = {
      {"the same path", page, page, LetterCase::AsGiven, true},
      {"relative to the current folder", page, "shared.asm", LetterCase::AsGiven, true},
      {"through ..", page, folder / "sub/../shared.asm", LetterCase::AsGiven, true},
      {"through a link", page, folder / "link.asm", LetterCase::AsGiven, true},
      {"in the system's style", page, SystemStyle(folder / "SHARED.ASM"), LetterCase::AnyCase, true},
      {"in other letters, found in any case", page, folder / "Shared.asm", LetterCase::AnyCase, true},
      {"in other letters, taken as given", page, folder / "Shared.asm", LetterCase::AsGiven, false},
      {"another file", page, folder / "other.asm", LetterCase::AsGiven, false},
      {"a file not there", page, folder / "missing.asm", LetterCase::AsGiven, false},
      {"the page's file gone", folder / "gone.asm", folder / "gone.asm", LetterCase::AsGiven, false},
      {"an untitled page and the file of its name", "Unit1", "Unit1", LetterCase::AsGiven, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsPagesOwnFile(c.pageName, c.fileName, c.letters), c.own);
  }
}

// True only when the page has a file of its own and that file still exists.
TEST_F(PageFileTest, SaveWritesInPlaceOnlyAFileThePageHasAndIsThere) {
  folder.Put("Unit1", "a file bearing an untitled name");
  struct Case {
    const char* name;
    std::string pageName;
    bool inPlace;
  };
  const Case cases[] = {
      {"the page's file", page, true},
      {"in the system's style", SystemStyle(folder / "SHARED.ASM"), true},
      {"the page's file deleted", folder / "gone.asm", false},
      {"an untitled page, though a file bears its name", "Unit1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SavesInPlace(c.pageName), c.inPlace);
  }
}

// True when the name given is an existing file other than the page's own. A name differing only in
// letter case is taken as a new file, and with no page any existing file is replaced.
TEST_F(PageFileTest, ANameGivenReplacesAnExistingFileOtherThanThePagesOwn) {
  folder.Put("notes.asm", "keep");
  folder.Put("Unit2", "a file bearing an untitled name");
  struct Case {
    const char* name;
    std::string pageName;
    std::string fileName;
    bool replaces;
  };
  const Case cases[] = {
      {"another file", page, folder / "other.asm", true},
      {"a new file", page, folder / "new.asm", false},
      {"the page's own file", page, page, false},
      {"the page's own file through a link", page, folder / "link.asm", false},
      {"a file that differs only in letter case is another, new file", page, folder / "Notes.asm", false},
      {"an untitled page owns no file of its name", "Unit2", folder / "Unit2", true},
      {"no page", "", folder / "other.asm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplacesAnotherFile(c.pageName, c.fileName), c.replaces);
  }
}

// True only when the target is the page's own file, directly or through a link, and it changed
// after its stamp was taken; a deleted file gives false.
TEST_F(PageFileTest, OnlyAChangeOfThePagesOwnFileSinceItsStampIsOverwrittenAfterAQuestion) {
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    std::string pageName;
    std::string fileName;
    bool overwrites;
  };
  const Case cases[] = {
      {"the file as the page knows it", [] {}, page, page, false},
      {"the file written by another program", [&] { folder.Put("shared.asm", "changed elsewhere\r\n"); }, page, page,
       true},
      {"the change met through a link", [&] { folder.Put("shared.asm", "changed\r\n"); }, page, folder / "link.asm",
       true},
      {"the file deleted", [&] { fs::remove(folder.Path() / "shared.asm"); }, page, page, false},
      {"a copy under another name", [&] { folder.Put("shared.asm", "changed\r\n"); }, page, folder / "other.asm",
       false},
      {"an untitled page", [&] { folder.Put("shared.asm", "changed\r\n"); }, "shared.asm", "shared.asm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases change or delete shared.asm, so each case puts its content back before taking
    // the stamp.
    folder.Put("shared.asm", "nop\r\n");
    // The stamp is taken before meanwhile runs, so any write there makes the disk differ from what
    // the page knows.
    const PageFile known{FileStamp::Of(page), {}};
    c.meanwhile();
    EXPECT_EQ(OverwritesChangeOnDisk(known, c.pageName, c.fileName, LetterCase::AsGiven), c.overwrites);
  }
}

// True only when the page left some content out and the save goes to its own file, in any spelling
// that finds it.
TEST_F(PageFileTest, ContentThePageCouldNotTakeIsLeftOutOfItsOwnFileOnly) {
  const PageFile withPictures{FileStamp::Of(page), {"pictures", "tables"}};
  const PageFile complete{FileStamp::Of(page), {}};
  struct Case {
    const char* name;
    const PageFile& known;
    std::string fileName;
    LetterCase letters;
    bool leavesOut;
  };
  const Case cases[] = {
      {"the page's own file", withPictures, page, LetterCase::AnyCase, true},
      {"its own file in the system's style", withPictures, SystemStyle(folder / "SHARED.ASM"), LetterCase::AnyCase,
       true},
      {"a copy under another name", withPictures, folder / "copy.rtf", LetterCase::AsGiven, false},
      {"a file the page took whole", complete, page, LetterCase::AnyCase, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LeavesOutContent(c.known, page, c.fileName, c.letters), c.leavesOut);
  }
}

}  // namespace
