// Whole-file saves: the old file survives every failure, permissions and links are kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "rtl/Exception.h"
#include "rtl/FileContent.h"

namespace fs = std::filesystem;

namespace {

class FileContentTest : public ::testing::Test {
protected:
  std::string Get(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  size_t EntryCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_dir), {})); }

  TempFolder m_temp{"filecontent"};
  const fs::path& m_dir = m_temp.Path();
};

TEST_F(FileContentTest, ReplacesTheContentAndKeepsThePermissions) {
  std::ofstream(m_dir / "Buttons.ini") << "old and longer";
  ::chmod((m_dir / "Buttons.ini").c_str(), 0640);
  WriteFileAtomically((m_dir / "BUTTONS.INI").string(), "new");
  EXPECT_EQ(Get(m_dir / "Buttons.ini"), "new");
  struct stat st;
  ASSERT_EQ(::stat((m_dir / "Buttons.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(EntryCount(), 1u);  // no temporary file left, no second spelling made
}

TEST_F(FileContentTest, ALinkStaysALinkAndItsTargetIsReplaced) {
  fs::create_directories(m_dir / "real");
  std::ofstream(m_dir / "real" / "target.ini") << "old";
  fs::create_symlink("real/target.ini", m_dir / "link.ini");
  WriteFileAtomically((m_dir / "link.ini").string(), "new");
  EXPECT_TRUE(fs::is_symlink(m_dir / "link.ini"));
  EXPECT_EQ(Get(m_dir / "real" / "target.ini"), "new");
}

TEST_F(FileContentTest, FailuresRaiseAndLeaveTheOldFile) {
  const std::string missing = (m_dir / "absent" / "x.ini").string();
  EXPECT_THROW(WriteFileAtomically(missing, "x"), EWriteError);
  EXPECT_FALSE(fs::exists(m_dir / "absent"));

  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  std::ofstream(m_dir / "keep.ini") << "old";
  fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    WriteFileAtomically((m_dir / "keep.ini").string(), "new");
    FAIL() << "no exception";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message, "Unable to write to " + (m_dir / "keep.ini").string());
  }
  fs::permissions(m_dir, fs::perms::owner_all);
  EXPECT_EQ(Get(m_dir / "keep.ini"), "old");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileContentTest, ReadsTellMissingFromUnreadable) {
  std::ofstream(m_dir / "a.bin", std::ios::binary) << std::string("x\0y\r\n", 5);
  AnsiString bytes;
  EXPECT_EQ(ReadWholeFile((m_dir / "A.BIN").string(), bytes), ReadResult::Read);
  EXPECT_EQ(bytes, std::string("x\0y\r\n", 5));
  EXPECT_EQ(ReadWholeFile((m_dir / "none" / "b").string(), bytes), ReadResult::Missing);
  EXPECT_EQ(ReadWholeFile(m_dir.string(), bytes), ReadResult::Unreadable);
}

}  // namespace
