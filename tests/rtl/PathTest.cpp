// File-name splitting as the system builds names, and the file-system helpers over real folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "rtl/HostPath.h"
#include "rtl/SysUtils.h"
#include "support/ScopedCurrentFolder.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The cases cover backslash, slash and drive-colon separators. ExtractFilePath keeps the final
// separator, and ExtractFileDir drops it unless what is left would be only a root such as "C:\\",
// "\\" or "C:". The extension is taken from the last dot of the file name alone:
// "C:\\dir.v2\\noext" has none because its dot is in the folder, "Main.tar.gz" gives only ".gz",
// and ".hidden" counts entirely as extension.
TEST(FileNames, SplitAtBackslashSlashAndColon) {
  struct Case {
    const char* name;
    const char* path;
    const char* file;
    const char* ext;
    const char* dir;
  } cases[] = {
      {"C:\\Orrery\\Projects\\Main.asm", "C:\\Orrery\\Projects\\", "Main.asm", ".asm", "C:\\Orrery\\Projects"},
      {"/home/u/Main.tar.gz", "/home/u/", "Main.tar.gz", ".gz", "/home/u"},
      {"C:\\dir.v2\\noext", "C:\\dir.v2\\", "noext", "", "C:\\dir.v2"},
      {"C:\\top.asm", "C:\\", "top.asm", ".asm", "C:\\"},
      {"\\top.asm", "\\", "top.asm", ".asm", "\\"},
      {"C:x.inc", "C:", "x.inc", ".inc", "C:"},
      {"plain", "", "plain", "", ""},
      {"folder\\", "folder\\", "", "", "folder"},
      {".hidden", "", ".hidden", ".hidden", ""},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE adds the case name to any failure below, so one bad row can be told from the
    // others.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtractFilePath(c.name), c.path);
    EXPECT_EQ(ExtractFileName(c.name), c.file);
    EXPECT_EQ(ExtractFileExt(c.name), c.ext);
    EXPECT_EQ(ExtractFileDir(c.name), c.dir);
  }
  // ChangeFileExt replaces an existing extension and appends one when the name has none. A dot in
  // a folder name is not mistaken for an extension, so "noext" becomes "noext.bak" rather than
  // "dir.bak".
  EXPECT_EQ(ChangeFileExt("C:\\Orrery\\Orreryide.exe", ".INI"), "C:\\Orrery\\Orreryide.INI");
  EXPECT_EQ(ChangeFileExt("/opt/orrery/Orreryide", ".INI"), "/opt/orrery/Orreryide.INI");
  EXPECT_EQ(ChangeFileExt("C:\\dir.v2\\noext", ".bak"), "C:\\dir.v2\\noext.bak");
  // A separator is added only when the name does not already end in one, and a slash counts as
  // one: "/x/" is returned unchanged.
  EXPECT_EQ(IncludeTrailingBackslash("C:\\x"), "C:\\x\\");
  EXPECT_EQ(IncludeTrailingBackslash("/x/"), "/x/");
  // JoinFilePath adds "/" only when the folder lacks a final separator of either kind, and an
  // empty folder gives the name by itself.
  EXPECT_EQ(JoinFilePath("/opt/orrery", "Modules"), "/opt/orrery/Modules");
  EXPECT_EQ(JoinFilePath("/opt/orrery/", "Modules"), "/opt/orrery/Modules");
  EXPECT_EQ(JoinFilePath("C:\\Orrery\\", "Modules"), "C:\\Orrery\\Modules");
  EXPECT_EQ(JoinFilePath("", "Modules"), "Modules");
  EXPECT_EQ(ExcludeTrailingBackslash("C:\\x\\"), "C:\\x");
  // A drive root keeps its backslash, since "C:" alone would name the drive's current folder
  // instead.
  EXPECT_EQ(ExcludeTrailingBackslash("C:\\"), "C:\\");
}

// Each test gets its own temporary folder holding Projects/Main.asm in that exact letter case, so
// tests can reach it through other spellings.
class FileSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(m_dir / "Projects");
    // The file holds one byte so that it exists as a regular file rather than a folder.
    std::ofstream(m_dir / "Projects" / "Main.asm") << "x";
  }
  // The folder in the system's own spelling: backslashes, another letter case.
  std::string System(const char* rest) const { return m_dir.string() + "\\" + rest; }

  // The folder must be declared before m_dir: members are initialised in declaration order, and
  // m_dir is a reference bound to the folder's path.
  TempFolder m_temp{"paths"};
  const fs::path& m_dir = m_temp.Path();
  // Declared last, so it is destroyed first, before the temporary folder is removed.
  ScopedCurrentFolder m_keepCurrentFolder;
};

// A lookup matches names without regard to letter case, but FileExists is false for a folder and
// DirectoryExists is false for a file. A final separator is accepted on a folder, and an empty
// name is never a file.
TEST_F(FileSystemTest, ExistenceIgnoresCaseAndTellsFilesFromFolders) {
  EXPECT_TRUE(FileExists(System("PROJECTS\\main.ASM")));
  EXPECT_FALSE(FileExists(System("projects")));
  EXPECT_TRUE(DirectoryExists(System("projects\\")));
  EXPECT_FALSE(DirectoryExists(System("projects\\main.asm")));
  EXPECT_FALSE(FileExists(""));
}

// HostPath replaces every component that exists on disk with its on-disk spelling, turns
// backslashes into slashes and collapses doubled separators while keeping a final one. ".." is
// kept as given and the component after it is corrected. A file that does not exist yet keeps its
// own spelling inside a corrected folder, and everything below a missing folder is left exactly as
// typed.
TEST_F(FileSystemTest, HostPathsTakeTheSpellingOnDisk) {
  const std::string dir = m_dir.string();
  struct Case {
    const char* name;
    std::string given;
    std::string host;
  } cases[] = {
      {"spelled as on disk", dir + "/Projects/Main.asm", dir + "/Projects/Main.asm"},
      {"another letter case", dir + "\\PROJECTS\\main.ASM", dir + "/Projects/Main.asm"},
      {"doubled and trailing separators", dir + "//Projects\\\\", dir + "/Projects/"},
      {"up and back down", dir + "/Projects/../projects/MAIN.asm", dir + "/Projects/../Projects/Main.asm"},
      {"a new file in a folder of another case", dir + "/projects/New.asm", dir + "/Projects/New.asm"},
      {"below a missing folder", dir + "/None/MAIN.asm", dir + "/None/MAIN.asm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HostPath(c.given), c.host);
  }
}

// Existing folders are found without regard to case and left as they are ("projects" reaches
// Projects). Only the missing "New" and "Deeper" are created, with the spelling given. A path
// through a file, or an empty path, fails.
TEST_F(FileSystemTest, ForceDirectoriesKeepsExistingSpellingAndNamesNewFoldersAsGiven) {
  ASSERT_TRUE(ForceDirectories(System("projects\\New\\Deeper")));
  EXPECT_TRUE(fs::is_directory(m_dir / "Projects" / "New" / "Deeper"));
  // Asking again for a folder that already exists reports success.
  EXPECT_TRUE(ForceDirectories(System("projects\\new")));  // already there
  EXPECT_FALSE(ForceDirectories(System("projects\\main.asm\\sub")));
  EXPECT_FALSE(ForceDirectories(""));
}

// RenameFile finds its source without regard to case and refuses to overwrite a different existing
// file. A change of letter case alone is allowed, so the file on disk goes from Main.asm to
// MAIN.asm. The later "main.asm" still finds MAIN.asm. DeleteFile refuses a folder and fails once
// the file is gone.
TEST_F(FileSystemTest, RenameRefusesToReplaceButMayChangeCase) {
  std::ofstream(m_dir / "Projects" / "Other.asm") << "y";
  EXPECT_FALSE(RenameFile(System("projects\\main.asm"), System("projects\\OTHER.asm")));
  EXPECT_TRUE(fs::exists(m_dir / "Projects" / "Main.asm"));
  EXPECT_TRUE(RenameFile(System("projects\\main.asm"), System("projects\\MAIN.asm")));
  EXPECT_TRUE(fs::exists(m_dir / "Projects" / "MAIN.asm"));
  EXPECT_FALSE(fs::exists(m_dir / "Projects" / "Main.asm"));
  EXPECT_TRUE(RenameFile(System("projects\\main.asm"), System("projects\\Renamed.asm")));
  EXPECT_TRUE(fs::exists(m_dir / "Projects" / "Renamed.asm"));
  EXPECT_FALSE(DeleteFile(System("projects")));
  EXPECT_TRUE(DeleteFile(System("projects\\renamed.ASM")));
  EXPECT_FALSE(DeleteFile(System("projects\\renamed.ASM")));
}

TEST_F(FileSystemTest, CurrentFolderFollowsTheSystemSpelling) {
  ASSERT_TRUE(SetCurrentDir(System("PROJECTS")));
  // The current folder is compared in canonical form, so symbolic links anywhere in the temporary
  // folder's path do not affect the result.
  EXPECT_EQ(fs::path(GetCurrentDir()), fs::canonical(m_dir / "Projects"));
  EXPECT_FALSE(SetCurrentDir(System("none")));
  // A relative name is resolved from the current folder and is also matched without regard to case
  // against Main.asm.
  EXPECT_TRUE(FileExists("main.asm"));  // relative names start at the current folder
}

}  // namespace
