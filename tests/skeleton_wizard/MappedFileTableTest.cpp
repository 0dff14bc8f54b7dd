// The table of mapped files: slots and IDs, open dispositions and their messages.
#include <gtest/gtest.h>

#include <cstring>

#include "MappedFileTable.h"
#include "SkeletonTestSupport.h"
#include "os/MessageSinkRecorder.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace framewright {
namespace {

using orrery::os::Disposition;
using orrery::os::MessageSinkRecorder;
using testing::FileNames;
using Messages = std::vector<std::string>;
using namespace std::literals;

// Tests MappedFileTable, which holds up to kSlotCount open files by ID, hands out a writable view
// of each, and puts the view's bytes in its file on CloseMappedFile. Each test gets a fresh
// temporary folder, a fresh table and a MessageSinkRecorder that catches every message and beep
// the table reports, so a test can check both the files on disk and the exact error texts. Open is
// shorthand for a CreateAlways open with a 16-byte view, and File gives a path inside the folder.
class MappedFileTableTest : public ::testing::Test {
protected:
  std::string File(const std::string& name) const { return folder / name; }
  char* Open(int id, const std::string& name, size_t size = 16) {
    return table.OpenMappedFile(id, File(name), size, Disposition::CreateAlways);
  }

  TempFolder folder{"framewright"};
  MappedFileTable table;
  MessageSinkRecorder recorder;
};

TEST_F(MappedFileTableTest, ViewIsWrittenToTheFileOnClose) {
  char* view = Open(3, "out.txt", 5);
  ASSERT_NE(view, nullptr);
  std::memcpy(view, "hello", 5);
  // The file is read only after CloseMappedFile, the point by which the view's bytes must be in
  // it.
  EXPECT_EQ(table.CloseMappedFile(3), 1);
  EXPECT_EQ(ReadBytes(File("out.txt")), "hello");
  EXPECT_TRUE(recorder.Events().empty());
}

TEST_F(MappedFileTableTest, SlotIsReusedAfterClose) {
  ASSERT_NE(Open(0, "a"), nullptr);
  // The ID is checked before any file is made: "b" is not created, as the listing below shows.
  EXPECT_EQ(Open(0, "b"), nullptr);
  EXPECT_EQ(recorder.Messages(), Messages{"File ID already in use"});
  EXPECT_EQ(FileNames(folder.Path()), "a");
  EXPECT_EQ(table.CloseMappedFile(0), 1);
  EXPECT_NE(Open(0, "b"), nullptr);
  EXPECT_EQ(table.CloseMappedFile(0), 1);
  // There is one beep, for the one refused open.
  EXPECT_EQ(recorder.BeepCount(), 1);
}

TEST_F(MappedFileTableTest, AllSixIdsHoldFilesAtOnce) {
  for (int id = 0; id < MappedFileTable::kSlotCount; ++id) {
    char* view = Open(id, "f" + std::to_string(id), 1);
    ASSERT_NE(view, nullptr);
    *view = static_cast<char>('0' + id);
  }
  for (int id = 0; id < MappedFileTable::kSlotCount; ++id) EXPECT_EQ(table.CloseMappedFile(id), 1);
  EXPECT_EQ(ReadBytes(File("f5")), "5");
  EXPECT_TRUE(recorder.Events().empty());
}

TEST_F(MappedFileTableTest, IdsOutsideTheTableAreRefused) {
  // Valid IDs run from 0 to kSlotCount - 1, that is 0 to 5. Here -1 and 6 sit just outside that
  // range and 1000 sits far outside it.
  for (int id : {-1, 6, 1000}) {
    SCOPED_TRACE(id);
    recorder.Clear();
    EXPECT_EQ(Open(id, "x"), nullptr);
    // An out-of-range close returns 0 and reports. A close of a free slot inside the range returns
    // 1 quietly, as a later test shows.
    EXPECT_EQ(table.CloseMappedFile(id), 0);
    EXPECT_EQ(recorder.Messages(), (Messages{"Invalid file ID", "Invalid file ID"}));
    EXPECT_EQ(recorder.BeepCount(), 2);
  }
  EXPECT_EQ(FileNames(folder.Path()), "");
}

TEST_F(MappedFileTableTest, ClosingAFreeSlotDoesNothing) {
  EXPECT_EQ(table.CloseMappedFile(2), 1);
  EXPECT_TRUE(recorder.Events().empty());
}

TEST_F(MappedFileTableTest, EmptyPathLeavesTheTableAlone) {
  // The name is checked before the ID: ID 9 is out of range, yet the message is about the name.
  EXPECT_EQ(table.OpenMappedFile(9, "", 10, Disposition::CreateAlways), nullptr);
  ASSERT_NE(Open(0, "a"), nullptr);
  // With slot 0 already open, an empty name is still reported as a bad name, not as an ID in use,
  // and slot 0 stays open for the close below.
  EXPECT_EQ(table.OpenMappedFile(0, "", 10, Disposition::CreateAlways), nullptr);
  EXPECT_EQ(recorder.Messages(), (Messages{"Invalid file name", "Invalid file name"}));
  EXPECT_EQ(table.CloseMappedFile(0), 1);
}

TEST_F(MappedFileTableTest, CreateAlwaysGivesExactlyTheRequestedSize) {
  WriteBytes(File("big"), std::string(1000, 'x'));
  char* view = Open(0, "big", 100);
  ASSERT_NE(view, nullptr);
  // The old 1000 bytes are discarded, not just cut to 100, so the view starts zeroed.
  EXPECT_EQ(view[0], '\0');
  EXPECT_EQ(table.CloseMappedFile(0), 1);
  EXPECT_EQ(ReadBytes(File("big")), std::string(100, '\0'));
}

TEST_F(MappedFileTableTest, DispositionsAndTheirFailures) {
  WriteBytes(File("old"), "existing");
  // The cases run in order against the same "old" file and slot 1, so each expects what earlier
  // cases left. For example, after "open existing keeps the content" writes W, "grows the file"
  // sees the 8 bytes "Wxisting" and adds two zero bytes to reach 10.
  struct Case {
    const char* name;
    const char* file;
    Disposition disposition;
    size_t size;
    const char* message;  // nullptr: the file opens
    bool exists;          // afterwards, with this content:
    std::string_view content;
  } cases[] = {
      {"create new over an existing file", "old", Disposition::CreateNew, 4, "Cannot open file <%>", true, "existing"},
      {"create new", "new1", Disposition::CreateNew, 4, nullptr, true, "W\0\0\0"sv},
      {"open existing keeps the content", "old", Disposition::OpenExisting, 4, nullptr, true, "Wxisting"},
      {"open existing grows the file", "old", Disposition::OpenExisting, 10, nullptr, true, "Wxisting\0\0"sv},
      {"open existing, missing file", "gone", Disposition::OpenExisting, 4, "File <%> not found", false, ""},
      {"truncate existing, missing file", "gone", Disposition::TruncateExisting, 4, "File <%> not found", false, ""},
      {"truncate existing", "old", Disposition::TruncateExisting, 2, nullptr, true, "W\0"sv},
      {"open always creates", "new2", Disposition::OpenAlways, 3, nullptr, true, "W\0\0"sv},
      {"open existing, missing folder", "no/such", Disposition::OpenExisting, 4, "Path for file <%> not found ", false,
       ""},
      {"create always, missing folder", "no/such", Disposition::CreateAlways, 4, "Path for file <%> not found ", false,
       ""},
      {"a file on the way", "old/inner", Disposition::CreateAlways, 4, "Path for file <%> not found ", false, ""},
      {"size 0 on a new file", "zero", Disposition::CreateAlways, 0, "Cannot Create Memory Object For File <%>", true,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.Clear();
    const std::string path = File(c.file);
    char* view = table.OpenMappedFile(1, path, c.size, c.disposition);
    if (c.message) {
      std::string expected = c.message;
      // The '%' stands for the full path, which every message quotes between angle brackets.
      expected.replace(expected.find('%'), 1, path);
      EXPECT_EQ(view, nullptr);
      EXPECT_EQ(recorder.Messages(), Messages{expected});
      // Each refused open beeps once and reports once.
      EXPECT_EQ(recorder.BeepCount(), 1);
    } else {
      ASSERT_NE(view, nullptr);
      // Writing W at byte 0 shows that this open, and not an earlier one, wrote the file.
      view[0] = 'W';
      EXPECT_EQ(table.CloseMappedFile(1), 1);
      EXPECT_TRUE(recorder.Events().empty());
    }
    // Failed opens on a missing file or folder create nothing. Size 0 is the exception: the file
    // is made and left empty even though the open fails.
    EXPECT_EQ(std::filesystem::exists(path), c.exists);
    if (c.exists) {
      // The expected contents use the sv suffix because they hold zero bytes, where a plain C
      // string would stop.
      EXPECT_EQ(ReadBytes(path), c.content);
    }
  }
  recorder.Clear();
  // A folder given as the file name exists but cannot be opened as a file.
  EXPECT_EQ(table.OpenMappedFile(1, folder.Path().string(), 4, Disposition::OpenExisting), nullptr);
  EXPECT_EQ(recorder.Messages(), Messages{"Cannot open file <" + folder.Path().string() + ">"});
  // The failed open left slot 1 free, so this close is the quiet in-range no-op.
  EXPECT_EQ(table.CloseMappedFile(1), 1);
}

// A link at the file's name can point out of the folder the file is written into: nothing is
// written through it, whether its target exists or not.
TEST_F(MappedFileTableTest, NoDispositionWritesThroughALinkAtTheFilesName) {
  struct Case {
    const char* name;
    Disposition disposition;
    bool targetExists;
    const char* message;  // nullptr: a new file takes the link's place
  } cases[] = {
      {"create always", Disposition::CreateAlways, true, nullptr},
      {"create always, the target not there yet", Disposition::CreateAlways, false, nullptr},
      {"create new", Disposition::CreateNew, true, "Cannot open file <%>"},
      {"open existing", Disposition::OpenExisting, true, "Cannot open file <%>"},
      {"open always", Disposition::OpenAlways, true, "Cannot open file <%>"},
      {"open always, the target not there yet", Disposition::OpenAlways, false, "Cannot open file <%>"},
      {"truncate existing", Disposition::TruncateExisting, true, "Cannot open file <%>"},
  };
  const std::string outside = folder / "outside.txt";
  const std::string path = File("target/MainData.asm");
  std::filesystem::create_directory(folder.Path() / "target");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.Clear();
    // Each case starts with no link and, when targetExists is set, a fresh outside file.
    std::filesystem::remove(outside);
    std::filesystem::remove(path);
    if (c.targetExists) WriteBytes(outside, "not yours");
    std::filesystem::create_symlink("../outside.txt", path);
    char* view = table.OpenMappedFile(1, path, 4, c.disposition);
    if (c.message) {
      std::string expected = c.message;
      expected.replace(expected.find('%'), 1, path);
      EXPECT_EQ(view, nullptr);
      EXPECT_EQ(recorder.Messages(), Messages{expected});
      EXPECT_TRUE(std::filesystem::is_symlink(path));
    } else {
      ASSERT_NE(view, nullptr);
      std::memcpy(view, "mine", 4);
      EXPECT_EQ(table.CloseMappedFile(1), 1);
      EXPECT_TRUE(recorder.Events().empty());
      // CreateAlways replaced the link itself with a regular file; every other disposition refuses
      // and leaves the link in place.
      EXPECT_FALSE(std::filesystem::is_symlink(path));
      EXPECT_EQ(ReadBytes(path), "mine");
    }
    // In every case outside.txt is untouched: it is still absent, or it still holds its own bytes.
    EXPECT_EQ(std::filesystem::exists(outside), c.targetExists);
    if (c.targetExists) {
      EXPECT_EQ(ReadBytes(outside), "not yours");
    }
  }
}

}  // namespace
}  // namespace framewright
