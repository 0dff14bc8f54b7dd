// The compare: refusals, rows, summaries, block edges, the row limit, stop and read errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "FindCompareFiles.h"
#include "engines/find_compare/FileCompareEngine.h"
#include "rtl/AlignedBuffer.h"
#include "support/ReadDestinations.h"

// gtest finds this overload by argument-dependent lookup, so a failing comparison of rows prints
// the four texts instead of raw bytes.
void PrintTo(const FileCompareRow& row, std::ostream* out) {
  *out << row.decimalOffset << " | " << row.hexOffset << " | " << row.first << " | " << row.second;
}

namespace {

// When Open fails, result and rows keep their defaults. Tests therefore check opened before
// reading result.
struct CompareRun {
  Result<void> opened;
  Result<FileCompareEngine::Comparison> result;
  std::vector<FileCompareRow> rows;
};

// Opens the pair with the given tuning. It returns early on a refusal, so a failed Open never
// reaches Compare.
CompareRun Compare(const std::string& first, const std::string& second, FileCompareTuning tuning = {},
                   std::function<bool()> stop = nullptr) {
  CompareRun run;
  FileCompareEngine engine(tuning);
  run.opened = engine.Open(first, second);
  if (!run.opened) return run;
  // The handlers are, in order: a row sink that appends each reported row, the optional stop test,
  // and a third callback, left null here.
  run.result = engine.Compare({[&](const FileCompareRow& row) { run.rows.push_back(row); }, std::move(stop), nullptr});
  return run;
}

TEST(FileCompareRow, FormatsOffsetsAndBytes) {
  struct Case {
    uint64_t offset;
    unsigned char first, second;
    FileCompareRow expected;
  };
  // Worked values: 255 gives "255" and "FFh", 0 gives "0h" with no padding, and 1<<32 gives
  // "100000000h", which shows the offset is not cut to 32 bits. Bytes always print as two
  // uppercase hex digits.
  const Case cases[] = {
      {255, 0x0A, 0x0B, {"255", "FFh", "0A", "0B"}},
      {0, 0x00, 0xFF, {"0", "0h", "00", "FF"}},
      {uint64_t{1} << 32, 0x7f, 0x80, {"4294967296", "100000000h", "7F", "80"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(FileCompareRow::For(c.offset, c.first, c.second), c.expected);
  }
}

TEST(FileCompareEngine, Summaries) {
  // Zero and one take their own wording. 5000000000 is past the 32-bit range and must still print
  // whole.
  EXPECT_EQ(FileCompareEngine::Summary(0), "No differences encountered.");
  EXPECT_EQ(FileCompareEngine::Summary(1), "1 difference encountered.");
  EXPECT_EQ(FileCompareEngine::Summary(3), "3 differences encountered.");
  EXPECT_EQ(FileCompareEngine::Summary(5000000000), "5000000000 differences encountered.");
}

TEST(FileCompareEngine, SummaryOfFilesOfDifferentSizesSaysWhichIsLongerAndByHowMuch) {
  TempFolder tree{"find"};
  struct Case {
    const char* name;
    std::string first, second;
    std::string expected;  // {first} and {second} stand for the paths
  };
  // The common length is the shorter size. "0123456789X" against "0123456-89" compares 10 bytes,
  // and only index 7 differs, so there is 1 difference and first is 1 byte longer. When sizes are
  // equal, the plain summary is kept.
  const Case cases[] = {
      {"second longer, common part equal", "0123456789", "0123456789AB",
       "No differences in the first 10 bytes; {second} is 2 bytes longer."},
      {"first longer by one, one difference", "0123456789X", "0123456-89",
       "1 difference in the first 10 bytes; {first} is 1 byte longer."},
      {"three differences", "abc", "xyz--", "3 differences in the first 3 bytes; {second} is 2 bytes longer."},
      {"one file empty", "", "A", "No differences in the first 0 bytes; {second} is 1 byte longer."},
      {"equal sizes stay as they were", "abc", "abd", "1 difference encountered."},
      {"equal files stay as they were", "abc", "abc", "No differences encountered."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string a = Write(tree, "first.bin", c.first);
    const std::string b = Write(tree, "second.bin", c.second);
    FileCompareEngine engine;
    ASSERT_TRUE(engine.Open(a, b));
    // No handlers are given, so no rows are collected; only the count and the end state are
    // checked.
    const Result<FileCompareEngine::Comparison> result = engine.Compare({});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->end, WorkEnd::Completed);
    std::string expected = c.expected;
    // Replaces the first occurrence of each placeholder with the real path of that file.
    for (const auto& [name, path] : {std::pair{"{first}", a}, std::pair{"{second}", b}})
      if (const size_t at = expected.find(name); at != std::string::npos) expected.replace(at, std::strlen(name), path);
    EXPECT_EQ(engine.Summary(*result, a, b), expected);
  }
}

TEST(FileCompareEngine, Refusals) {
  TempFolder tree{"find"};
  const std::string file = Write(tree, "a.bin", "abc");
  Write(tree, "folder/x", "");
  // Makes a named pipe, so the second path exists but is refused as Unreadable rather than
  // Missing.
  ASSERT_EQ(::mkfifo((tree / "pipe").c_str(), 0644), 0);
  const char* differentFiles = "Please select two different files.";
  const char* badFirst = "Unable to open first file. Please select a valid path/filename.";
  const char* badSecond = "Unable to open second file. Please select a valid path/filename.";
  struct Case {
    const char* name;
    std::string first, second;
    FailureKind kind;
    const char* refusal;
  };
  // Empty and identical paths are refused before any file is opened. A missing file and a
  // non-regular file give different kinds but the same message for their side.
  const Case cases[] = {
      {"both empty", "", "", FailureKind::Refused, differentFiles},
      {"equal texts", file, file, FailureKind::Refused, differentFiles},
      {"first missing", tree / "missing", file, FailureKind::Missing, badFirst},
      {"first is a folder", tree / "folder", file, FailureKind::Unreadable, badFirst},
      {"second missing", file, tree / "missing", FailureKind::Missing, badSecond},
      {"second is a FIFO", file, tree / "pipe", FailureKind::Unreadable, badSecond},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CompareRun run = Compare(c.first, c.second);
    ASSERT_FALSE(run.opened);
    EXPECT_EQ(run.opened.error().kind, c.kind);
    EXPECT_EQ(run.opened.error().message, c.refusal);
  }
}

TEST(FileCompareEngine, ReportsEveryDifferenceOverTheCommonLength) {
  TempFolder tree{"find"};
  std::string first(300, 'x');
  std::string second = first;
  // The only difference is at offset 255. The extra "tail" on the second file makes the sizes
  // differ, and bytes past the common 300 are never reported.
  second[255] = '\x0B';
  first[255] = '\x0A';
  const std::string a = Write(tree, "a.bin", first);
  const std::string b = Write(tree, "b.bin", second + "tail");
  FileCompareEngine engine;
  ASSERT_TRUE(engine.Open(a, b));
  // SizesDiffer is checked on its own engine, which is closed before Compare opens both files
  // again.
  EXPECT_TRUE(engine.SizesDiffer());
  engine.Close();
  const CompareRun run = Compare(a, b);
  EXPECT_EQ(run.result.value().end, WorkEnd::Completed);
  EXPECT_EQ(run.result.value().differences, 1u);
  EXPECT_EQ(run.rows, (std::vector<FileCompareRow>{{"255", "FFh", "0A", "0B"}}));
}

TEST(FileCompareEngine, SameFileUnderAnotherSpellingAndEmptyFilesHaveNoDifferences) {
  TempFolder tree{"find"};
  const std::string file = Write(tree, "Data.bin", "same");
  // This spelling differs in letter case and separator. Unlike the identical texts refused in
  // Refusals, it still opens, and it compares with no differences.
  const CompareRun self = Compare(file, tree.Path().string() + "\\DATA.BIN");
  EXPECT_TRUE(self.opened);
  EXPECT_EQ(self.result.value().differences, 0u);
  // Two empty files complete with a count of zero.
  const CompareRun empty = Compare(Write(tree, "e1", ""), Write(tree, "e2", ""));
  EXPECT_EQ(empty.result.value().end, WorkEnd::Completed);
  EXPECT_EQ(empty.result.value().differences, 0u);
}

TEST(FileCompareEngine, DifferencesAtBlockEdges) {
  TempFolder tree{"find"};
  const std::string first(13, '\0');
  std::string second = first;
  // With block size 4, the offsets sit at both ends of each block, and 12 is the lone byte of the
  // last, partial block. Size 1 makes every byte a block, 13 is one exact block, and 1<<20 is
  // larger than the file. Each changed byte holds i+1, so offset 0 also differs from '\0'.
  const std::vector<size_t> at = {0, 3, 4, 7, 8, 12};
  for (size_t i : at) second[i] = static_cast<char>(i + 1);
  const std::string a = Write(tree, "a", first);
  const std::string b = Write(tree, "b", second);
  for (size_t blockSize : {size_t{1}, size_t{4}, size_t{13}, size_t{1} << 20}) {
    SCOPED_TRACE(blockSize);
    const CompareRun run = Compare(a, b, {.blockSize = blockSize});
    std::vector<std::string> offsets;
    for (const auto& row : run.rows) offsets.push_back(row.decimalOffset);
    EXPECT_EQ(offsets, (std::vector<std::string>{"0", "3", "4", "7", "8", "12"}));
    EXPECT_EQ(run.result.value().differences, 6u);
  }
}

TEST(FileCompareEngine, ReadsLandOnPageBoundaries) {
  TempFolder tree{"find"};
  const std::string first(300'000, 'a');
  std::string second = first;
  second[200'000] = 'b';
  const std::string a = Write(tree, "a", first);
  const std::string b = Write(tree, "b", second);
  // Records every read destination while it lives. The compare must make at least four reads over
  // the two files, and every destination must sit on an AlignedBuffer::Alignment() boundary.
  const ReadDestinations reads;
  const CompareRun run = Compare(a, b);
  EXPECT_EQ(run.result.value().differences, 1u);
  EXPECT_GE(reads.Reads().size(), 4u);
  EXPECT_EQ(reads.NotAlignedTo(AlignedBuffer::Alignment()), std::vector<std::string>{});
}

TEST(FileCompareEngine, RowLimitCutsTheListButNotTheCount) {
  TempFolder tree{"find"};
  const CompareRun run =
      Compare(Write(tree, "a", "aaaaaaaa"), Write(tree, "b", "bbbbbbbb"), {.blockSize = 3, .rowLimit = 5});
  EXPECT_EQ(run.result.value().differences, 8u);
  ASSERT_EQ(run.rows.size(), 6u);
  EXPECT_EQ(run.rows[4].decimalOffset, "4");
  EXPECT_EQ(run.rows[5], FileCompareRow::CutNote(5));
  EXPECT_EQ(FileCompareEngine::Summary(run.result.value().differences), "8 differences encountered.");
}

TEST(FileCompareEngine, StopKeepsTheRowsFoundSoFar) {
  TempFolder tree{"find"};
  int blocks = 0;
  // The stop test answers false twice and then true. The four rows mean two blocks of two
  // differences were reported before the stop took effect, and the stopped run still counts as a
  // success.
  const CompareRun run = Compare(Write(tree, "a", "aaaaaaaa"), Write(tree, "b", "bbbbbbbb"), {.blockSize = 2},
                                 [&] { return ++blocks > 2; });
  ASSERT_TRUE(run.result);
  EXPECT_EQ(run.result->end, WorkEnd::Stopped);
  EXPECT_EQ(run.rows.size(), 4u);
}

TEST(FileCompareEngine, StopIsHeardInsideABlockOfDifferences) {
  TempFolder tree{"find"};
  size_t rows = 0;
  // Here the third callback sets stop once the third row arrives. No fourth row is reported, so
  // stop is checked between rows inside a block and not only at block edges.
  FileCompareEngine engine({.responsiveInterval = {}});
  ASSERT_TRUE(engine.Open(Write(tree, "a", std::string(64, 'a')), Write(tree, "b", std::string(64, 'b'))));
  bool stop = false;
  const auto result =
      engine.Compare({[&](const FileCompareRow&) { ++rows; }, [&] { return stop; }, [&] { stop = rows == 3; }});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->end, WorkEnd::Stopped);
  EXPECT_EQ(rows, 3u);
}

TEST(FileCompareEngine, ReadErrorIsReportedNotLoopedOn) {
  TempFolder tree{"find"};
  // Reading this process's memory at offset 0 fails: nothing is mapped there.
  const CompareRun first = Compare("/proc/self/mem", Write(tree, "a", "abc"));
  // Open succeeds on this path; only the read fails. That failure becomes an error result on the
  // correct side instead of a retry.
  ASSERT_FALSE(first.result);
  EXPECT_EQ(first.result.error().kind, FailureKind::Unreadable);
  EXPECT_EQ(first.result.error().message, "Unable to read first file.");
  const CompareRun second = Compare(tree / "a", "/proc/self/mem");
  ASSERT_FALSE(second.result);
  EXPECT_EQ(second.result.error().kind, FailureKind::Unreadable);
  EXPECT_EQ(second.result.error().message, "Unable to read second file.");
}

TEST(FileCompareEngine, OffsetsPastFourGigabytesOnSparseFiles) {
  // The changed byte sits at 2^32+5, which is 4294967301 or 100000005h. Every other byte in both
  // files is a zero hole, so exactly one row is expected.
  const uint64_t size = (uint64_t{1} << 32) + 16;
  const uint64_t at = (uint64_t{1} << 32) + 5;
  const TempFolder folder = SparseFolder("compare");
  const SparseFile first(folder, "a", size, at, "\x01");
  const SparseFile second(folder, "b", size, at, "\x02");
  const CompareRun run = Compare(first.Path(), second.Path());
  EXPECT_EQ(run.rows, (std::vector<FileCompareRow>{{"4294967301", "100000005h", "01", "02"}}));
}

}  // namespace
