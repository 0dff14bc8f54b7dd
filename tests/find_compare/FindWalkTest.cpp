// The find's folder walk: order, real names, links, special files, errors, stop and re-entry.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "FindCompareFiles.h"
#include "engines/find_compare/FileFindEngine.h"
#include "rtl/FileFaults.h"

namespace {

// Fixture giving each test a fresh temporary tree, plus helpers that run one walk over it and
// spell expected paths the way the engine lists them.
class FindWalkTest : public ::testing::Test {
protected:
  // Runs one walk from the tree's root and gathers every listed line. The engine gets only a line
  // sink, with no stop check and no responsive callback, and the walk must end as Completed, not
  // stopped or failed.
  std::vector<std::string> Find(const std::string& mask, bool recurse, std::optional<std::string> pattern = {},
                                FileFindTuning tuning = {}) {
    std::vector<std::string> lines;
    FileFindEngine engine({[&](const std::string& line) { lines.push_back(line); }, nullptr, nullptr}, tuning);
    EXPECT_EQ(engine.Run({tree.Path().string(), mask, recurse, std::move(pattern)}), WorkEnd::Completed);
    return lines;
  }
  // Expected listing of a file in the tree: the root path, a slash and the relative name.
  std::string At(const std::string& relative) const { return tree / relative; }

  TempFolder tree{"find"};
};

// Mixed-case names test both sorting and mask matching. "c.TXT" matches "*.txt" and "note.doc"
// does not, and "a" is walked before "Sub", so the order is not plain byte order.
TEST_F(FindWalkTest, FolderFilesComeFirstThenSubfoldersEachSortedByName) {
  for (const char* name : {"b.txt", "A.txt", "c.TXT", "Sub/z.txt", "a/m.txt", "a/deep/x.txt", "a/L.txt", "note.doc"})
    Write(tree, name, "x");
  // Each folder's own files come before its subfolders: "a/L.txt" and "a/m.txt" precede
  // "a/deep/x.txt", and all of "a" precedes "Sub".
  const std::vector<std::string> expected = {At("A.txt"),   At("b.txt"),        At("c.TXT"),    At("a/L.txt"),
                                             At("a/m.txt"), At("a/deep/x.txt"), At("Sub/z.txt")};
  EXPECT_EQ(Find("*.txt", true), expected);
  // Without recursion only the start folder's files are listed.
  EXPECT_EQ(Find("*.txt", false), (std::vector<std::string>{At("A.txt"), At("b.txt"), At("c.TXT")}));
}

TEST_F(FindWalkTest, SubfoldersAreSearchedWhenTheStartFolderHasNoMatchAndHiddenFilesCount) {
  Write(tree, "top.doc", "x");
  // The only match sits in a dot-named folder under a start folder that holds no match, so the
  // walk must descend and must not skip hidden names.
  Write(tree, ".hidden/.secret.txt", "x");
  EXPECT_EQ(Find("*.txt", true), std::vector<std::string>{At(".hidden/.secret.txt")});
}

TEST_F(FindWalkTest, StartFolderInTheSystemsSpellingListsRealNames) {
  Write(tree, "Work/Test.ASM", "mov");
  std::vector<std::string> lines;
  FileFindEngine engine({[&](const std::string& line) { lines.push_back(line); }, nullptr, nullptr});
  // Backslash separators, a trailing separator and the wrong case for "Work" still reach the
  // folder, and the listed path keeps the real spelling of both folder and file.
  std::string spelled = tree.Path().string() + "\\WORK\\";
  engine.Run({spelled, "*.asm", false, {}});
  EXPECT_EQ(lines, std::vector<std::string>{At("Work/Test.ASM")});
}

TEST_F(FindWalkTest, ContentLinesFollowTheirFile) {
  Write(tree, "one.txt", "aaaa");
  Write(tree, "two.txt", "no match here");
  Write(tree, "sub/three.txt", std::string(300, '-') + "aa");
  // Offsets are printed in uppercase hex with an "h" suffix: 300 is 12Ch. "aaaa" yields 0 and 2
  // because matches never overlap, and two.txt, which has no match, is not listed at all.
  const std::vector<std::string> expected = {At("one.txt"), "    Found at: 0h", "    Found at: 2h", At("sub/three.txt"),
                                             "    Found at: 12Ch"};
  EXPECT_EQ(Find("*.*", true, "aa"), expected);
  // Blocks of 5 bytes put "aa" across block seams, yet the lines must be the same.
  EXPECT_EQ(Find("*.*", true, "aa", {.blockSize = 5}), expected);
}

TEST_F(FindWalkTest, FolderLinksAreNotFollowedAndOnlyRegularFilesAreListed) {
  Write(tree, "sub/real.txt", "target");
  // A link from sub back to the root would loop if followed. A file link is listed and searched,
  // while the dangling link and the pipe are not listed.
  std::filesystem::create_directory_symlink(tree.Path().string(), At("sub/loop"));
  std::filesystem::create_symlink(At("sub/real.txt"), At("sub/link.txt"));
  std::filesystem::create_symlink(At("sub/missing"), At("sub/dangling.txt"));
  ASSERT_EQ(::mkfifo(At("sub/pipe.txt").c_str(), 0644), 0);
  const std::vector<std::string> expected = {At("sub/link.txt"), At("sub/real.txt")};
  EXPECT_EQ(Find("*.*", true), expected);
  const std::vector<std::string> found = {At("sub/link.txt"), "    Found at: 0h", At("sub/real.txt"),
                                          "    Found at: 0h"};
  EXPECT_EQ(Find("*.*", true, "target"), found);
}

TEST_F(FindWalkTest, UnreadableFileGivesTheErrorLineAndTheWalkGoesOn) {
  auto FindAsUnprivilegedUser = [this] {
    // As root, the child of EXPECT_EXIT drops to uid and gid 65534 so that the mode-0 file really
    // cannot be opened. It exits 3 if the drop fails and 1 if the lines differ.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
    std::vector<std::string> lines;
    FileFindEngine engine({[&](const std::string& line) { lines.push_back(line); }, nullptr, nullptr});
    engine.Run({tree.Path().string(), "*.txt", false, std::string("key")});
    // b.txt is still listed, followed by the error line in place of matches, and the walk goes on
    // to c.txt.
    const std::vector<std::string> expected = {At("a.txt"), "    Found at: 0h", "    Error opening file", At("c.txt"),
                                               "    Found at: 0h"};
    return lines == expected ? 0 : 1;
  };
  Write(tree, "a.txt", "key");
  Write(tree, "b.txt", "key");
  Write(tree, "c.txt", "key");
  ::chmod(At("b.txt").c_str(), 0);
  ::chmod(tree.Path().string().c_str(), 0755);
  // Run where permissions hold, even when the tests run as root.
  EXPECT_EXIT(std::exit(FindAsUnprivilegedUser()), ::testing::ExitedWithCode(0), "");
}

TEST_F(FindWalkTest, AFileWhoseReadFailsPartWayGivesTheErrorLineAfterItsMatchesAndTheWalkGoesOn) {
  Write(tree, "a.txt", "key");
  const std::string failing = Write(tree, "b.txt", "key" + std::string(100, '-') + "key");
  Write(tree, "c.txt", "key");
  // The device fails after the first block: its match is listed, the rest of the file is not.
  ScopedFileFault fault(FileStep::Read, failing, EIO, 1, 64);
  // b.txt's first "key" lies in its first 64-byte block and the second, at offset 103, in a later
  // block that the fault spoils, so only offset 0 is listed before the error line.
  const std::vector<std::string> expected = {At("a.txt"),        "    Found at: 0h",       At("b.txt"),
                                             "    Found at: 0h", "    Error reading file", At("c.txt"),
                                             "    Found at: 0h"};
  EXPECT_EQ(Find("*.txt", false, std::string("key"), {.blockSize = 64}), expected);
  // The fault must have fired exactly once, so the failing read really happened.
  EXPECT_EQ(fault.Hits(), 1);
}

TEST_F(FindWalkTest, StopIsHeardInATreeWithNothingMatching) {
  for (int i = 0; i < 50; ++i) Write(tree, "d" + std::to_string(i) + "/e/f.txt", "x");
  int responsiveCalls = 0;
  int stopChecksAfterStop = 0;
  bool stop = false;
  // The sink fails on any line, the stop check counts how often it is asked once stop is set, and
  // the tenth responsive call sets stop.
  FileFindEngine engine({[](const std::string&) { ADD_FAILURE() << "nothing matches"; },
                         [&] {
                           if (stop) ++stopChecksAfterStop;
                           return stop;
                         },
                         [&] { stop = ++responsiveCalls == 10; }},
                        {.responsiveInterval = {}});
  EXPECT_EQ(engine.Run({tree.Path().string(), "*.none", true, {}}), WorkEnd::Stopped);
  // The windows were kept responsive although no file matched, and the walk ended at once.
  EXPECT_EQ(responsiveCalls, 10);
  // Only one stop check follows the stop, so the walk ends at the first point where it asks.
  EXPECT_EQ(stopChecksAfterStop, 1);
}

TEST_F(FindWalkTest, StopIsHeardWhileAFolderIsListed) {
  // All 300 files match, yet the sink forbids any line: the stop set on the third responsive call
  // must end the walk before a single file is listed.
  for (int i = 0; i < 300; ++i) Write(tree, "f" + std::to_string(i) + ".txt", "x");
  int responsiveCalls = 0;
  int callsAfterStop = 0;
  bool stop = false;
  FileFindEngine engine({[](const std::string& line) { ADD_FAILURE() << "nothing is listed after the stop: " << line; },
                         [&] { return stop; },
                         [&] {
                           if (stop) ++callsAfterStop;
                           stop = ++responsiveCalls == 3;
                         }},
                        {.responsiveInterval = {}});
  EXPECT_EQ(engine.Run({tree.Path().string(), "*.txt", false, {}}), WorkEnd::Stopped);
  // No responsive call may come after the stop either.
  EXPECT_EQ(callsAfterStop, 0);
}

// A file with a match at every byte, far larger than any search could get through before the
// test ends: the stop must be heard at the next match, wherever the search is in the file.
TEST_F(FindWalkTest, StopIsHeardInsideAFileWithMatchesEverywhere) {
  // 8 GiB of sparse zeros searched for a single NUL byte, so every byte is a match.
  const std::string path = SparseZeros(tree, "zeros.bin", uint64_t{8} << 30);
  constexpr int kCallsBeforeStop = 50;
  int responsiveCalls = 0;
  bool stop = false;
  std::vector<std::string> lines;
  FileFindEngine engine({[&](const std::string& line) {
                           // Throws rather than listing on for minutes when the stop is not heard.
                           if (stop) throw std::runtime_error("a line after the stop: " + line);
                           lines.push_back(line);
                         },
                         [&] { return stop; }, [&] { stop = ++responsiveCalls == kCallsBeforeStop; }},
                        {.responsiveInterval = {}});
  Result<WorkEnd> outcome;
  // A line after the stop throws out of Run, so the call is wrapped in ASSERT_NO_THROW.
  ASSERT_NO_THROW(outcome = engine.Run({tree.Path().string(), "*.bin", false, std::string(1, '\0')}));
  EXPECT_EQ(outcome, WorkEnd::Stopped);
  // The file's path, then one match between two calls: the last listed before the stop.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), path);
  // The path line plus at most one match line per responsive call before the stop.
  EXPECT_LE(lines.size(), size_t{kCallsBeforeStop});
  EXPECT_EQ(lines.back(), FileFindEngine::FoundAtLine(lines.size() - 2));
}

TEST_F(FindWalkTest, TheListIsCutAtItsLimitAndTheClosingLineCountsEveryMatch) {
  // Each "aaaaaaaa" holds four non-overlapping "aa", so five files give 20 content matches and 5
  // name matches.
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) Write(tree, name, "aaaaaaaa");
  struct Case {
    const char* name;
    std::optional<std::string> pattern;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"names", std::nullopt, {At("a.txt"), At("b.txt"), At("c.txt"), "List cut after 3 lines; 5 matches in all"}},
      {"content",
       std::string("aa"),
       {At("a.txt"), "    Found at: 0h", "    Found at: 2h", "List cut after 3 lines; 20 matches in all"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Find("*.txt", false, c.pattern, {.lineLimit = 3}), c.expected);
  }
}

TEST_F(FindWalkTest, AStopAfterTheCutIsHeardAndTheClosingLineSaysSo) {
  SparseZeros(tree, "zeros.bin", uint64_t{8} << 30);
  int responsiveCalls = 0;
  bool stop = false;
  std::vector<std::string> lines;
  FileFindEngine engine({[&](const std::string& line) {
                           // Throws rather than listing on without end when the list is not cut.
                           if (lines.size() == 11) throw std::runtime_error("a line after the closing line: " + line);
                           lines.push_back(line);
                         },
                         [&] { return stop; }, [&] { stop = ++responsiveCalls == 5000; }},
                        {.lineLimit = 10, .responsiveInterval = {}});
  Result<WorkEnd> outcome;
  ASSERT_NO_THROW(outcome = engine.Run({tree.Path().string(), "*.bin", false, std::string(1, '\0')}));
  EXPECT_EQ(outcome, WorkEnd::Stopped);
  ASSERT_EQ(lines.size(), 11u);
  const std::string prefix = "List cut after 10 lines; ";
  ASSERT_EQ(lines.back().rfind(prefix, 0), 0u) << lines.back();
  const uint64_t matches = std::stoull(lines.back().substr(prefix.size()));
  EXPECT_GE(matches, 10u);
  EXPECT_LE(matches, 5000u);
  // After a stop the closing line says "up to the stop" instead of "in all"; the count is at least
  // the 10 listed and at most the 5000 calls.
  EXPECT_EQ(lines.back(), prefix + std::to_string(matches) + " matches up to the stop");
}

TEST_F(FindWalkTest, OneWalkAtATime) {
  Write(tree, "a.txt", "x");
  Write(tree, "b.txt", "x");
  std::vector<std::string> lines;
  FileFindEngine* self = nullptr;
  FileFindEngine engine({[&](const std::string& line) {
                           lines.push_back(line);
                           // A second Run from inside the sink must fail as Busy without
                           // disturbing the first walk.
                           const Result<WorkEnd> second = self->Run({tree.Path().string(), "*.*", false, {}});
                           ASSERT_FALSE(second);
                           EXPECT_EQ(second.error().kind, FailureKind::Busy);
                         },
                         nullptr, nullptr});
  self = &engine;
  EXPECT_EQ(engine.Run({tree.Path().string(), "*.*", false, {}}), WorkEnd::Completed);
  EXPECT_EQ(lines, (std::vector<std::string>{At("a.txt"), At("b.txt")}));
  // After the walk the engine no longer reports itself running.
  EXPECT_FALSE(engine.Running());
}

TEST_F(FindWalkTest, MissingFolderAndEmptyMaskYieldNothing) {
  Write(tree, "a.txt", "x");
  // An empty mask matches nothing.
  EXPECT_EQ(Find("", true), std::vector<std::string>{});
  std::vector<std::string> lines;
  FileFindEngine engine({[&](const std::string& line) { lines.push_back(line); }, nullptr, nullptr});
  // A missing start folder is not an error: the walk completes and lists nothing.
  EXPECT_EQ(engine.Run({At("missing"), "*.*", true, {}}), WorkEnd::Completed);
  EXPECT_TRUE(lines.empty());
}

TEST(FindKernelFileTest, AFileThatReportsNoSizeIsSearchedToItsEnd) {
  // /proc/self is this test's own process; its status file starts with the program's name.
  std::vector<std::string> lines;
  FileFindEngine engine({[&](const std::string& line) { lines.push_back(line); }, nullptr, nullptr});
  // Procfs files such as status report a size of 0, yet the search must read to the real end of
  // the data.
  engine.Run({"/proc/self", "status", false, std::string("Name:")});
  EXPECT_EQ(lines, (std::vector<std::string>{"/proc/self/status", "    Found at: 0h"}));
}

TEST(FindSparseTest, OffsetsPastFourGigabytes) {
  const TempFolder folder = SparseFolder("find");
  // The match is expected at 2^32+5, printed as 100000005h, so offsets keep their bits above 32.
  const SparseFile file(folder, "sparse", (uint64_t{1} << 32) + 7, (uint64_t{1} << 32) + 5, "XY");
  std::vector<std::string> lines;
  FileFindEngine engine({[&](const std::string& line) { lines.push_back(line); }, nullptr, nullptr});
  engine.Run({file.Folder(), file.Name(), false, std::string("XY")});
  EXPECT_EQ(lines, (std::vector<std::string>{file.Path(), "    Found at: 100000005h"}));
}

}  // namespace
