// Whole-file saves: the old file survives every failure, permissions and links are kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "rtl/AlignedBuffer.h"
#include "rtl/Exception.h"
#include "rtl/FileContent.h"
#include "rtl/FileFaults.h"
#include "rtl/TMemoryStream.h"
#include "rtl/TStringList.h"
#include "support/FileBytes.h"
#include "support/ReadDestinations.h"
#include "support/StuckFifo.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder. EntryCount lets tests prove that no temporary file or
// second spelling was left beside the file under test.
class FileContentTest : public ::testing::Test {
protected:
  // The default-constructed iterator {} is the end, so distance counts every entry once.
  size_t EntryCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_dir), {})); }
  // The kind of a read's failure; none for a read that succeeded.
  static std::optional<FailureKind> KindOf(const Result<AnsiString>& read) {
    if (read) return std::nullopt;
    return read.error().kind;
  }

  // m_temp must stay declared before m_dir, because m_dir is a reference bound to m_temp.Path()
  // during member initialization.
  TempFolder m_temp{"filecontent"};
  const fs::path& m_dir = m_temp.Path();
};

TEST_F(FileContentTest, ReplacesTheContentAndKeepsThePermissions) {
  std::ofstream(m_dir / "Buttons.ini") << "old and longer";
  ::chmod((m_dir / "Buttons.ini").c_str(), 0640);
  // The file was created as Buttons.ini and is written as BUTTONS.INI. The existing file must be
  // found without regard to case and replaced, not joined by a second entry.
  WriteFileAtomically((m_dir / "BUTTONS.INI").string(), "new");
  EXPECT_EQ(ReadBytes(m_dir / "Buttons.ini"), "new");
  struct stat st;
  ASSERT_EQ(::stat((m_dir / "Buttons.ini").c_str(), &st), 0);
  // Masking with 07777 compares only the permission bits, not the file type bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(EntryCount(), 1u);  // no temporary file left, no second spelling made
}

TEST_F(FileContentTest, ALinkStaysALinkAndItsTargetIsReplaced) {
  fs::create_directories(m_dir / "real");
  std::ofstream(m_dir / "real" / "target.ini") << "old";
  // The link target is relative, so it resolves from the link's folder. The write must follow it
  // and replace the target, not rename a new file over link.ini.
  fs::create_symlink("real/target.ini", m_dir / "link.ini");
  WriteFileAtomically((m_dir / "link.ini").string(), "new");
  EXPECT_TRUE(fs::is_symlink(m_dir / "link.ini"));
  EXPECT_EQ(ReadBytes(m_dir / "real" / "target.ini"), "new");
}

TEST_F(FileContentTest, FailuresRaiseAndLeaveTheOldFile) {
  const std::string missing = (m_dir / "absent" / "x.ini").string();
  EXPECT_THROW(WriteFileAtomically(missing, "x"), EWriteError);
  // A failed write must not create the missing folder on its way.
  EXPECT_FALSE(fs::exists(m_dir / "absent"));

  // Every whole-file writer, failing at each step after its temporary file exists: the old file
  // is whole, nothing is left beside it, and the error names the file.
  const std::string keep = (m_dir / "keep.ini").string();
  struct Writer {
    const char* name;
    std::function<void()> write;
  } writers[] = {
      {"atomic write", [&] { WriteFileAtomically(keep, "new and longer"); }},
      {"whole-file write", [&] { WriteWholeFile(keep, "new and longer"); }},
      {"string list",
       [&] {
         TStringList lines;
         lines.Add("new and longer");
         lines.SaveToFile(keep);
       }},
      {"memory stream",
       [&] {
         TMemoryStream stream;
         stream.Write("new and longer", 14);
         stream.SaveToFile(keep);
       }},
  };
  // The old content is written only once. Every iteration expects it back, so a writer that
  // damaged it would also fail each later case.
  std::ofstream(keep) << "old";
  for (const Writer& writer : writers) {
    // Each step is one the atomic replace reaches after its temporary file exists. The fault
    // injects ENOSPC for this path only, and Hits() == 1 proves the fault was reached exactly
    // once.
    for (FileStep step : {FileStep::Write, FileStep::Sync, FileStep::Rename}) {
      SCOPED_TRACE(std::string(writer.name) + ", step " + std::to_string(static_cast<int>(step)));
      ScopedFileFault fault(step, keep, ENOSPC);
      try {
        writer.write();
        // ADD_FAILURE rather than FAIL, so the loop goes on to check the file and the remaining
        // steps.
        ADD_FAILURE() << "no exception";
      } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message, "Unable to write to " + keep);
      }
      EXPECT_EQ(fault.Hits(), 1);
      EXPECT_EQ(ReadBytes(keep), "old");
      EXPECT_EQ(EntryCount(), 1u);
    }
  }
}

// A replace that fails says why, as the system gave it, also after the old bytes were put back;
// the old file stays whole.
TEST_F(FileContentTest, AFailedReplaceCarriesTheSystemsReason) {
  const std::string keep = (m_dir / "keep.asm").string();
  struct Case {
    const char* name;
    FileStep step;
    int error;
    // When true, making the temporary file is made to fail, which forces the writer to rewrite the
    // file in place.
    bool inPlace;  // no temporary file can be made beside the file
    FailureKind kind;
  };
  // clang-format off
  const Case cases[] = {
      {"a folder and file without rights", FileStep::Open,   EACCES, true,  FailureKind::CannotCreate},
      {"a full disk",                      FileStep::Write,  ENOSPC, false, FailureKind::CannotWrite},
      {"a failing device",                 FileStep::Sync,   EIO,    false, FailureKind::CannotWrite},
      {"a rename refused",                 FileStep::Rename, EROFS,  false, FailureKind::CannotWrite},
      {"a full disk, rewriting in place",  FileStep::Write,  ENOSPC, true,  FailureKind::CannotWrite},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(keep) << "old and longer";
    // The optional installs the MakeTemporary fault only for in-place cases. It is destroyed at
    // the end of each iteration together with the step fault.
    std::optional<ScopedFileFault> noTemporary;
    if (c.inPlace) noTemporary.emplace(FileStep::MakeTemporary, keep, EACCES);
    // A write fails part way, after some of the new bytes went out.
    ScopedFileFault fault(c.step, keep, c.error, 1, c.step == FileStep::Write ? 5 : 0);
    const Result<void> replaced = ReplaceWholeFile(keep, "NEWER AND MUCH LONGER");
    ASSERT_FALSE(replaced);
    EXPECT_EQ(replaced.error().kind, c.kind);
    EXPECT_EQ(replaced.error().code, std::error_code(c.error, std::generic_category()));
    EXPECT_EQ(UnableToWriteText(keep, replaced.error()),
              "Unable to write to " + keep + ".\n" + std::generic_category().message(c.error));
    EXPECT_EQ(ReadBytes(keep), "old and longer");
  }
  // A folder path is refused with EISDIR rather than being replaced.
  const Result<void> onFolder = ReplaceWholeFile(m_dir.string(), "x");
  ASSERT_FALSE(onFolder);
  EXPECT_EQ(onFolder.error().code, std::error_code(EISDIR, std::generic_category()));
  EXPECT_EQ(UnableToWriteText(keep, Failure{FailureKind::CannotWrite, {}, {}}), "Unable to write to " + keep);
}

// EACCES on MakeTemporary forces an in-place rewrite. The inode staying the same proves that no
// rename took place.
TEST_F(FileContentTest, WhereNoTemporaryCanBeMadeTheFileIsRewrittenInPlace) {
  const std::string file = (m_dir / "notes.txt").string();
  std::ofstream(file) << "old and longer";
  struct stat before, after;
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  {
    ScopedFileFault noTemporary(FileStep::MakeTemporary, file, EACCES);
    WriteWholeFile(file, "new");
  }
  EXPECT_EQ(ReadBytes(file), "new");
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(EntryCount(), 1u);

  // A write in place that fails, at once or after some of the new bytes went over the old ones,
  // puts the old bytes back.
  const struct {
    const char* name;
    size_t bytesWritten;
  } cases[] = {{"first write fails", 0}, {"fails after five bytes", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case restores the old content and installs fresh faults. Both faults end with the
    // iteration, so the next case starts clean.
    std::ofstream(file) << "old and longer";
    ScopedFileFault noTemporary(FileStep::MakeTemporary, file, EACCES);
    ScopedFileFault fullDisk(FileStep::Write, file, ENOSPC, 1, c.bytesWritten);
    EXPECT_THROW(WriteWholeFile(file, "NEWER AND MUCH LONGER"), EWriteError);
    EXPECT_EQ(fullDisk.Hits(), 1);
    EXPECT_EQ(ReadBytes(file), "old and longer");
  }
}

// Writing over a FIFO must throw and leave the FIFO in place, with no temporary file beside it.
TEST_F(FileContentTest, OnlyFilesAreReplaced) {
  const std::string fifo = (m_dir / "pipe.ini").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_THROW(WriteFileAtomically(fifo, "x"), EWriteError);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileContentTest, ReadsTellMissingFromUnreadable) {
  // The bytes include a NUL and CR LF. Reading through the name A.BIN must find a.bin and return
  // all five bytes unaltered.
  std::ofstream(m_dir / "a.bin", std::ios::binary) << std::string("x\0y\r\n", 5);
  const Result<AnsiString> read = ReadWholeFile((m_dir / "A.BIN").string());
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, std::string("x\0y\r\n", 5));
  EXPECT_EQ(KindOf(ReadWholeFile((m_dir / "none" / "b").string())), FailureKind::Missing);
  // A missing path reports Missing, while an existing folder reports Unreadable.
  EXPECT_EQ(KindOf(ReadWholeFile(m_dir.string())), FailureKind::Unreadable);
}

TEST_F(FileContentTest, AWholeFileIsReadInBlocksThatLandOnPageBoundaries) {
  std::string bytes;
  // The size is 200 KiB plus 5, so the last block is short. The pattern i*7 % 251 repeats every
  // 251 bytes, so a block read in the wrong place would not compare equal by chance.
  for (size_t i = 0; i < 200 * 1024 + 5; ++i) bytes += static_cast<char>(i * 7 % 251);
  const std::string file = (m_dir / "big.bin").string();
  std::ofstream(file, std::ios::binary) << bytes;
  const ReadDestinations reads;
  EXPECT_EQ(ReadWholeFile(file).value_or(""), bytes);
  EXPECT_GE(reads.Reads().size(), 2u);
  // Every read must go into a buffer aligned to AlignedBuffer::Alignment(). NotAlignedTo lists
  // those that were not, so the list must be empty.
  EXPECT_EQ(reads.NotAlignedTo(AlignedBuffer::Alignment()), std::vector<std::string>{});
}

TEST_F(FileContentTest, AFailingReadLeavesNoBytes) {
  const std::string file = (m_dir / "big.bin").string();
  std::ofstream(file, std::ios::binary) << std::string(200 * 1024, 'x');
  // kEveryTime makes every read fail, so no retry can succeed. The result must carry no partial
  // bytes, and LoadWholeFile must raise EFOpenError instead.
  ScopedFileFault failing(FileStep::Read, file, EIO, ScopedFileFault::kEveryTime);
  const Result<AnsiString> read = ReadWholeFile(file);
  EXPECT_EQ(KindOf(read), FailureKind::Unreadable);
  EXPECT_EQ(read.value_or(""), "");
  EXPECT_THROW(LoadWholeFile(file), EFOpenError);
}

TEST_F(FileContentTest, OnlyRegularFilesAreRead) {
  // StuckFifo has no writer. Blocked() staying false at the end shows that the reader refused it
  // rather than waiting on it.
  StuckFifo fifo((m_dir / "Orreryide.INI").string());
  ASSERT_TRUE(fifo.Made());
  // /dev/null first: a reader that took it would read /dev/zero without end.
  for (const char* path : {"/dev/null", "/dev/zero"}) {
    SCOPED_TRACE(path);
    const Result<AnsiString> read = ReadWholeFile(path);
    ASSERT_EQ(KindOf(read), FailureKind::Unreadable);
    EXPECT_EQ(read.value_or(""), "");
  }
  EXPECT_EQ(KindOf(ReadWholeFile((m_dir / "Orreryide.INI").string())), FailureKind::Unreadable);
  EXPECT_FALSE(fifo.Blocked());
}

}  // namespace
