// Captured starts: both streams reach the capture file, a fresh file for every run, the folder
// made when missing, the two failures that start nothing or report a failed start, and the
// limit that ends a program which never stops writing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/ScopedCurrentFolder.h"
#include "support/TempFolder.h"
#include "engines/build_commands/CaptureRun.h"

namespace {

class CaptureRunTest : public ::testing::Test {
protected:
  TempFolder m_folder{"capture_run"};
  // A capture file that missed its folder would land here, not beside the build.
  TempFolder m_current{"capture_run_current"};
  ScopedCurrentFolder m_inCurrent{m_current.Path()};

  AnsiString Install() const { return m_folder / "install"; }
  AnsiString Capture() const { return m_folder.Get("install/Tools/out.txt"); }
  std::uint64_t CaptureSize() const { return std::filesystem::file_size(m_folder / "install/Tools/out.txt"); }

  Result<CaptureStart> Run(const AnsiString& program, const AnsiString& arguments,
                           std::uint64_t limit = kCaptureFileLimit) const {
    return StartCapturedProgram({program, arguments, CaptureFilePath(Install()), limit});
  }
  static void WaitFor(Result<CaptureStart>& start) {
    ASSERT_TRUE(start) << start.error().message;
    start->process->WaitForEnd();
    start->capture->CopyPending();
  }

  // Waits until a program that writes without end has been ended. Should the capture not end
  // it, the test does, before the file holds more than `most` bytes or after 20 s, so a failing
  // test neither fills the disk nor leaves the program running.
  bool EndedByTheCapture(Result<CaptureStart>& start, std::uint64_t most) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!start->process->HasEnded()) {
      if (CaptureSize() > most || std::chrono::steady_clock::now() > deadline) {
        ::kill(start->process->Pid(), SIGKILL);
        start->process->WaitForEnd();
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
};

}  // namespace

TEST_F(CaptureRunTest, TheCaptureFileGetsStandardOutputAndStandardError) {
  Result<CaptureStart> start = Run("/bin/sh", "-c \"echo out; echo err >&2\"");
  WaitFor(start);
  EXPECT_EQ(Capture(), "out\nerr\n");
}

TEST_F(CaptureRunTest, EachRunStartsWithAFreshFileInAToolsFolderMadeWhenMissing) {
  ASSERT_FALSE(std::filesystem::exists(m_folder / "install/Tools"));
  std::filesystem::create_directories(m_folder / "install");
  // A program still running from an earlier run writes into its own file, not into the new one.
  Result<CaptureStart> earlier = Run("/bin/sh", "-c \"sleep 0.3; echo late\"");
  ASSERT_TRUE(earlier);
  Result<CaptureStart> next = Run("/bin/sh", "-c \"echo new\"");
  WaitFor(next);
  WaitFor(earlier);
  EXPECT_EQ(Capture(), "new\n");
}

TEST_F(CaptureRunTest, AProgramThatNeverStopsWritingIsEndedWhenItsCaptureIsFull) {
  constexpr std::uint64_t kLimit = 1 << 20;
  Result<CaptureStart> start = Run("/usr/bin/yes", "", kLimit);
  ASSERT_TRUE(start) << start.error().message;
  ASSERT_TRUE(EndedByTheCapture(start, 4 * kLimit)) << "the capture file grew past its limit";
  EXPECT_GE(start->process->ExitCode().value_or(0), 128) << "ended by a signal";
  start->capture->CopyPending();
  EXPECT_TRUE(start->capture->LimitReached());
  EXPECT_EQ(CaptureSize(), kLimit);
  const AnsiString pane = RunOutputForPane(*start->capture, CaptureFilePath(Install())).value();
  EXPECT_EQ(pane.substr(0, pane.find('\n') + 1), "The program was stopped after 1 MiB of output.\r\n");
  EXPECT_EQ(pane.substr(pane.size() - 4), "y\ny\n");
}

TEST_F(CaptureRunTest, OutputUpToTheLimitIsKeptWholeAndThePaneHasNoStopLine) {
  constexpr std::uint64_t kLimit = 1 << 20;
  Result<CaptureStart> start = Run("/bin/sh", "-c \"head -c 1048576 /dev/zero\"", kLimit);
  WaitFor(start);
  EXPECT_EQ(start->process->ExitCode(), 0);
  EXPECT_FALSE(start->capture->LimitReached());
  EXPECT_EQ(CaptureSize(), kLimit);
  EXPECT_EQ(RunOutputForPane(*start->capture, CaptureFilePath(Install())).value().find("stopped"), AnsiString::npos);
}

TEST_F(CaptureRunTest, ADiscardedCaptureTakesNothingMoreAndLeavesItsProgramRunning) {
  Result<CaptureStart> start = Run("/bin/sh", "-c \"echo first; sleep 2; echo late\"");
  ASSERT_TRUE(start) << start.error().message;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Capture() != "first\n" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(Capture(), "first\n");
  start->capture->Discard();
  WaitFor(start);
  EXPECT_EQ(Capture(), "first\n");
  EXPECT_EQ(start->process->ExitCode(), 0) << "writing on did not end it";
}

TEST_F(CaptureRunTest, AProgramThatDoesNotStartLeavesAnEmptyCaptureFile) {
  m_folder.Put("install/Tools/out.txt", "old output\n");
  m_folder.Put("install/readable.txt", "not a program\n");
  struct Case {
    const char* name;
    AnsiString program;
  } cases[] = {
      {"missing", m_folder / "install/no-such-program"},
      {"empty name", ""},
      {"not executable", m_folder / "install/readable.txt"},
      {"a folder", m_folder / "install/Tools"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<CaptureStart> start = Run(c.program, "");
    ASSERT_FALSE(start);
    EXPECT_EQ(start.error().kind, FailureKind::NotStarted);
    EXPECT_EQ(start.error().message, "Process did not start!");
    EXPECT_TRUE(std::filesystem::exists(m_folder / "install/Tools/out.txt"));
    EXPECT_EQ(Capture(), "");
  }
}

TEST_F(CaptureRunTest, ACaptureFileThatCannotBeMadeStartsNothing) {
  // A file where the Tools folder should be: neither the folder nor the capture file can be made.
  m_folder.Put("install/Tools", "a file, not a folder");
  const AnsiString marker = m_folder / "started";
  Result<CaptureStart> start = Run("/bin/sh", "-c \"touch '" + marker + "'\"");
  ASSERT_FALSE(start);
  EXPECT_EQ(start.error().kind, FailureKind::CannotCreate);
  EXPECT_EQ(start.error().message, "Cannot create file " + CaptureFilePath(Install()));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(CaptureRunTest, TheCapturePathIsJoinedWithOneSeparator) {
  EXPECT_EQ(CaptureFilePath("C:\\IDE\\"), "C:\\IDE\\Tools/out.txt");
  EXPECT_EQ(CaptureFilePath("/opt/orrery/"), "/opt/orrery/Tools/out.txt");
  EXPECT_EQ(CaptureFilePath("/opt/orrery"), "/opt/orrery/Tools/out.txt");
}

TEST_F(CaptureRunTest, ThePaneGetsAtMostTheCapturesLastBytesFromALineStart) {
  const AnsiString capture = m_folder / "out.txt";
  const std::string note = "bytes of the output are left out; the whole capture is in " + capture + "\r\n";
  struct Case {
    const char* name;
    const char* bytes;
    std::string shown;
    std::size_t maxLines = 100;
  } cases[] = {
      {"up to the limit: all of it", "line 1\nline 2\n", "line 1\nline 2\n"},
      {"longer: from the first line that starts in the last bytes", "line 1\nline 2\nline 3\n",
       "The first 7 " + note + "line 2\nline 3\n"},
      {"a line cut by the limit is left out whole", "line 1\nline 22\nline 3\n", "The first 15 " + note + "line 3\n"},
      {"no line starts there: the last bytes", "0123456789abcdefghij", "The first 6 " + note + "6789abcdefghij"},
      {"more lines than shown: the last lines", "a\nb\nc\n", "The first 2 " + note + "b\nc\n", 2},
      {"as many lines as shown, the last one open", "a\nb", "a\nb", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_folder.Put("out.txt", c.bytes);
    EXPECT_EQ(CaptureForPane(capture, 14, c.maxLines), c.shown);
  }
  const Result<AnsiString> missing = CaptureForPane(m_folder / "none.txt", 14);
  ASSERT_FALSE(missing) << "no error";
  EXPECT_EQ(missing.error().kind, FailureKind::Missing);
  EXPECT_EQ(missing.error().message, "Cannot open file " + m_folder / "none.txt");
}

TEST_F(CaptureRunTest, ACaptureThatShrankAfterItWasMeasuredShowsOnlyTheNote) {
  // A kernel file reports a page as its size and holds a few bytes, as a capture file cut
  // short between measuring and reading does: there is nothing at the offset of its last bytes.
  const AnsiString shrunk = "/sys/devices/system/cpu/online";
  struct stat st;
  if (::stat(shrunk.c_str(), &st) != 0 || st.st_size < 64) GTEST_SKIP() << "no " << shrunk << " here";
  const std::string note = "The first " + std::to_string(st.st_size) +
                           " bytes of the output are left out; the whole capture is in " + shrunk + "\r\n";
  EXPECT_EQ(CaptureForPane(shrunk, 14), note);
}
