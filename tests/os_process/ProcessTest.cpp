// Started programs: what they get as arguments, standard streams, descriptors and folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "ProcessTestFiles.h"
#include "os/Process.h"
#include "os/ProcessCaptureFile.h"

namespace {

class ProcessTest : public ::testing::Test {
protected:
  // Runs the probe to its end with both streams (or the chosen ones) captured; returns the capture.
  std::string RunProbe(const std::string& arguments, ProcessStream output = ProcessStream::Capture,
                       ProcessStream error = ProcessStream::Capture) {
    std::error_code failure;
    auto capture = ProcessCaptureFile::Create(folder / "out.txt", failure);
    EXPECT_TRUE(capture) << failure.message();
    if (!capture) return {};
    ProcessOptions options;
    options.program = PROBE_PATH;
    options.arguments = arguments;
    options.captureFd = capture->Fd();
    options.output = output;
    options.error = error;
    auto process = Process::Start(options, failure);
    EXPECT_TRUE(process) << failure.message();
    if (!process) return {};
    EXPECT_EQ(process->WaitForEnd(), 0);
    return ReadWholeFile(capture->HostName());
  }

  TempFolder folder{"process"};
};

TEST_F(ProcessTest, ArgumentsArriveAsSplit) {
  EXPECT_EQ(RunProbe("args a \"b c\" d\\\"e \"\""), "a\nb c\nd\"e\n\n");
  // A doubled quote inside quotes is one quote, and the quoted text goes on.
  EXPECT_EQ(RunProbe("args a\"b\"\" c d"), "ab\" c d\n");
  EXPECT_EQ(RunProbe("args \"x\"\"y\" z"), "x\"y\nz\n");
}

TEST_F(ProcessTest, OutputAndErrorShareOneCaptureFileInOrder) {
  EXPECT_EQ(RunProbe("both"), "out1\nerr\nout2\n");
}

TEST_F(ProcessTest, ErrorOnlyCaptureSendsOutputToNull) {
  EXPECT_EQ(RunProbe("both", ProcessStream::Null, ProcessStream::Capture), "err\n");
}

TEST_F(ProcessTest, StdinIsDevNull) {
  EXPECT_EQ(RunProbe("stdin"), "/dev/null\n");
}

TEST_F(ProcessTest, InheritsNoOtherDescriptor) {
  // Descriptors the IDE holds open without close-on-exec must not reach the child either.
  int inheritable = ::open("/dev/null", O_RDONLY);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  EXPECT_EQ(RunProbe("fds"), "");
  ::close(inheritable);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

TEST_F(ProcessTest, ExitCodeIsReported) {
  ProcessOptions options;
  options.program = PROBE_PATH;
  options.arguments = "exit 7";
  std::error_code error;
  auto process = Process::Start(options, error);
  ASSERT_TRUE(process) << error.message();
  EXPECT_EQ(process->WaitForEnd(), 7);
  EXPECT_TRUE(process->HasEnded());
  EXPECT_EQ(process->ExitCode(), 7);
}

TEST_F(ProcessTest, ProgramIsTakenFromTheCurrentFolderAndRunsInTheGivenOne) {
  // The program is named relative to the IDE's current folder with the system's separators;
  // the child's own folder does not change which file is started.
  std::string relative = std::string(PROBE_PATH).substr(1);
  std::replace(relative.begin(), relative.end(), '/', '\\');
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path("/");
  ProcessOptions options;
  options.program = relative;
  options.arguments = "write \"" + (folder / "report.txt") + "\" 0";
  options.folder = folder.Path().string();
  std::error_code error;
  auto process = Process::Start(options, error);
  std::filesystem::current_path(previous);
  ASSERT_TRUE(process) << error.message();
  EXPECT_EQ(process->WaitForEnd(), 0);
  EXPECT_EQ(ReadWholeFile(folder / "report.txt"), "folder=" + folder.Path().string() + "\n");
}

TEST_F(ProcessTest, MissingOrUnfitProgramFailsToStart) {
  ASSERT_TRUE(std::ofstream(folder / "plain.txt") << "not a program");
  struct Case {
    const char* name;
    std::string program;
    std::string workingFolder;
    bool captureWithoutFile;
  };
  const Case cases[] = {
      {"missing file", folder / "nothing", "", false},
      {"a folder", folder.Path().string(), "", false},
      {"not executable", folder / "plain.txt", "", false},
      {"bare name is not searched on PATH", "sh", "", false},
      {"working folder missing", PROBE_PATH, folder / "gone", false},
      {"capture without a file", PROBE_PATH, "", true},
      {"empty name", "", "", false},
  };
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path().string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessOptions options;
    options.program = c.program;
    options.arguments = "args";
    options.folder = c.workingFolder;
    if (c.captureWithoutFile) options.output = ProcessStream::Capture;
    std::error_code error;
    EXPECT_EQ(Process::Start(options, error), nullptr);
    EXPECT_TRUE(error);
  }
  std::filesystem::current_path(previous);
}

TEST_F(ProcessTest, ChildOutlivesItsProcessObject) {
  ProcessOptions options;
  options.program = PROBE_PATH;
  options.arguments = "write \"" + (folder / "late.txt") + "\" 300";
  std::error_code error;
  Process::Start(options, error).reset();
  ASSERT_FALSE(error) << error.message();
  EXPECT_NE(WaitForReport(folder / "late.txt"), "");
}

TEST_F(ProcessTest, NewCaptureFileLeavesAnEarlierWriterItsOwnFile) {
  std::error_code error;
  auto first = ProcessCaptureFile::Create(folder / "out.txt", error);
  ASSERT_TRUE(first) << error.message();
  auto second = ProcessCaptureFile::Create(folder / "out.txt", error);
  ASSERT_TRUE(second) << error.message();
  ASSERT_EQ(::write(first->Fd(), "old\n", 4), 4);
  EXPECT_EQ(ReadWholeFile(folder / "out.txt"), "");
  EXPECT_FALSE(ProcessCaptureFile::Create(folder / "no-folder/out.txt", error));
  EXPECT_TRUE(error);
}

}  // namespace
