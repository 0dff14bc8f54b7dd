// DOS masks and the directory search: attributes, order, and what is never listed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"
#include "rtl/FileMask.h"
#include "rtl/FindFiles.h"

namespace fs = std::filesystem;

namespace {

// "*." matches only names without a dot, and "*.c" tests the last extension of "a.b.c". An empty
// mask matches nothing. "*a*b" on "aaab" needs the first star to give back characters.
TEST(FileMask, DosWildcardsWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"Main.ASM", "*.asm", true},     {"main.asm", "*.*", true},
      {"Makefile", "*.*", true},       {"Makefile", "*.", true},
      {"main.asm", "*.", false},       {"main.asm", "*", true},
      {"a.b.c", "*.c", true},          {"a.b.c", "*.b", false},
      {"ab.asm", "?b.asm", true},      {"b.asm", "?b.asm", false},
      {"main.asm", "MAIN.ASM", true},  {"main.asm", "m*n.a?m", true},
      {"mainx.asm", "m*n.asm", false}, {"x", "", false},
      {"aaab", "*a*b", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.mask);
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches);
  }
  // Masks in a list are split at ';' and blanks around each are ignored. A trailing empty entry
  // adds no match.
  EXPECT_TRUE(MatchesMaskList("x.INC", "*.asm; *.inc"));
  EXPECT_FALSE(MatchesMaskList("x.rc", "*.asm;*.inc;"));
}

class FindFilesTest : public ::testing::Test {
protected:
  // The folder holds plain files, a dot file, a read-only file, a link to a file, a link to a
  // folder, a dangling link and a FIFO, so each filter rule has something to leave out.
  void SetUp() override {
    fs::create_directories(m_dir / "Sub");
    fs::create_directories(m_dir / ".git");
    for (const char* name : {"b.asm", "A.asm", "_z.asm", "c.INC", ".hidden.asm", "ReadOnly.asm"}) {
      std::ofstream(m_dir / name) << "12345";
    }
    ::chmod((m_dir / "ReadOnly.asm").c_str(), 0444);
    fs::create_symlink("b.asm", m_dir / "link.asm");
    fs::create_symlink("Sub", m_dir / "SubLink");
    fs::create_symlink("nowhere", m_dir / "dangling.asm");
    ::mkfifo((m_dir / "pipe.asm").c_str(), 0644);
  }

  std::vector<std::string> Names(const char* mask, int attributes) const {
    std::vector<std::string> names;
    for (const auto& entry : FindEntries(m_dir.string() + "\\" + mask, attributes)) names.push_back(entry.Name);
    return names;
  }

  TempFolder m_temp{"find"};
  const fs::path& m_dir = m_temp.Path();
};

TEST_F(FindFilesTest, FilesSortedByNameWithoutFoldersDevicesOrFolderLinks) {
  // Names are sorted as if upper-cased, so '_' (0x5F) follows every letter. Without faHidden,
  // .hidden.asm is absent. dangling.asm, pipe.asm and SubLink are absent from all three lists.
  EXPECT_EQ(Names("*.asm", faReadOnly | faArchive),
            (std::vector<std::string>{"A.asm", "b.asm", "link.asm", "ReadOnly.asm", "_z.asm"}));
  EXPECT_EQ(Names("*.ASM", faReadOnly | faHidden | faSysFile | faArchive),
            (std::vector<std::string>{".hidden.asm", "A.asm", "b.asm", "link.asm", "ReadOnly.asm", "_z.asm"}));
  // faDirectory adds ".", "..", ".git" and "Sub", but SubLink is still not listed.
  EXPECT_EQ(Names("*.*", faDirectory | faHidden),
            (std::vector<std::string>{".", "..", ".git", ".hidden.asm", "A.asm", "b.asm", "c.INC", "link.asm",
                                      "ReadOnly.asm", "Sub", "_z.asm"}));
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(FindEntries((m_dir / "missing" / "*.*").string(), faAnyFile).empty());
}

// Folders get faDirectory and size 0, and regular files get faArchive. Mode 0444 adds faReadOnly,
// and a leading dot adds faHidden.
TEST_F(FindFilesTest, AttributesAndSize) {
  struct Case {
    const char* name;
    int attr;
    std::int64_t size;
  } cases[] = {
      {"Sub", faDirectory, 0},
      {".git", faDirectory | faHidden, 0},
      {"A.asm", faArchive, 5},
      {"ReadOnly.asm", faArchive | faReadOnly, 5},
      {".hidden.asm", faArchive | faHidden, 5},
  };
  auto entries = FindEntries(m_dir.string() + "/*", faAnyFile);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto found = std::find_if(entries.begin(), entries.end(), [&](const TSearchRec& r) { return r.Name == c.name; });
    ASSERT_NE(found, entries.end());
    EXPECT_EQ(found->Attr, c.attr);
    EXPECT_EQ(found->Size, c.size);
  }
}

}  // namespace
