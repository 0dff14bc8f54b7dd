// TempFolder: a new folder for each object, and a removal that gets through taken rights but
// never through a link to a place outside the folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "FileBytes.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(TempFolder, EachObjectMakesItsOwnFolderUnderTheTemporaryFolder) {
  // An optional, so that the first folder can be destroyed halfway through with reset while the
  // second still lives; this shows that removing one object's folder leaves the other's alone.
  std::optional<TempFolder> first(std::in_place, "support");
  TempFolder second("support");
  const fs::path firstPath = first->Path();
  EXPECT_NE(firstPath, second.Path());
  EXPECT_EQ(firstPath.parent_path(), fs::temp_directory_path());
  EXPECT_TRUE(firstPath.filename().string().starts_with("orrery_support_" + std::to_string(::getpid()) + "_"));
  // The four bytes hold a NUL, a CR and an LF, so the check shows Put writes exactly what it is
  // given: it does not stop at the NUL and does not translate line ends.
  first->Put("a/b.txt", std::string("x\0\r\n", 4));
  EXPECT_EQ(ReadBytes(first->Path() / "a" / "b.txt"), std::string("x\0\r\n", 4));
  first.reset();
  EXPECT_FALSE(fs::exists(firstPath));
  EXPECT_TRUE(fs::is_directory(second.Path()));
}

TEST(TempFolder, RemovalGetsThroughTakenRightsAndLeavesWhatLinksPointTo) {
  TempFolder outside("support_outside");
  // This folder is made read-and-execute only (0500) below and is reached through links from the
  // folder that is removed; the last check shows its rights are left as they were.
  outside.Put("kept/file.txt", "kept");
  ::chmod(outside.Path().c_str(), 0500);
  fs::path removed;
  {
    TempFolder folder("support");
    removed = folder.Path();
    folder.Put("locked/deeper/file.txt", "x");
    folder.Put("unreadable.txt", "x");
    // A link inside a folder whose rights are taken away, pointing out of the folder; the
    // destructor must give rights back to the folders without following this link.
    fs::create_directory_symlink(outside.Path(), folder.Path() / "locked" / "deeper" / "out");
    // Rights are then taken from a file and from both nested folders, the inner one first while
    // the outer one can still be reached; removal must give them back before it can list and empty
    // these folders.
    fs::create_directory_symlink(outside.Path() / "kept", folder.Path() / "kept");
    ::chmod((folder.Path() / "unreadable.txt").c_str(), 0);
    ::chmod((folder.Path() / "locked" / "deeper").c_str(), 0);
    ::chmod((folder.Path() / "locked").c_str(), 0);
  }
  // The folder is gone even though a file and two folders in it had no rights left.
  EXPECT_FALSE(fs::exists(removed));
  EXPECT_EQ(outside.Get("kept/file.txt"), "kept");
  struct stat st;
  ASSERT_EQ(::stat(outside.Path().c_str(), &st), 0);
  // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits.
  EXPECT_EQ(st.st_mode & 07777, 0500u) << "a link's target keeps its rights";
}

}  // namespace
