// Started programs: what they get as arguments, standard streams, descriptors and folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/ScopedCurrentFolder.h"
#include "ProcessTestFiles.h"
#include "os/Process.h"
#include "os/ProcessCaptureFile.h"

namespace {

// 2^40, that is 1,099,511,627,776, passed as the second argument of every
// ProcessCaptureFile::Create call in this file; the probes here write only a few short lines.
constexpr std::uint64_t kNoLimit = std::uint64_t{1} << 40;

// A new fixture object is built for each test, so each test gets its own folder for its capture
// and report files.
class ProcessTest : public ::testing::Test {
protected:
  // Runs the probe to its end with both streams (or the chosen ones) captured; returns the capture.
  std::string RunProbe(const std::string& arguments, ProcessStream output = ProcessStream::Capture,
                       ProcessStream error = ProcessStream::Capture) {
    // The capture file goes inside the test's folder; Create returns a result that holds either
    // the capture object or an error with a message.
    auto created = ProcessCaptureFile::Create(folder / "out.txt", kNoLimit);
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void; on failure the helper returns an empty string, so the caller's comparison fails as
    // well.
    EXPECT_TRUE(created) << created.error().message;
    if (!created) return {};
    const std::unique_ptr<ProcessCaptureFile>& capture = *created;
    ProcessOptions options;
    options.program = PROBE_PATH;
    options.arguments = arguments;
    // The child writes into the capture file's descriptor; output and error each choose separately
    // whether that stream goes there.
    options.captureFd = capture->Fd();
    options.output = output;
    options.error = error;
    auto started = Process::Start(options);
    EXPECT_TRUE(started) << started.error().message;
    if (!started) return {};
    const std::unique_ptr<Process>& process = *started;
    // The order here is Create, Start, Started with the running process, WaitForEnd, and then
    // CopyPending, all before the file at HostName is read.
    capture->Started(*process);
    // Every probe run through this helper is expected to end with exit code 0.
    EXPECT_EQ(process->WaitForEnd(), 0);
    capture->CopyPending();
    return ReadBytes(capture->HostName());
  }

  TempFolder folder{"process"};
};

TEST_F(ProcessTest, ArgumentsArriveAsSplit) {
  // Traced: `a` stays a; `"b c"` becomes b c with its space; `d\"e` becomes d"e because the
  // backslash makes the quote literal; `""` becomes an empty argument, which shows up as the empty
  // last line.
  EXPECT_EQ(RunProbe("args a \"b c\" d\\\"e \"\""), "a\nb c\nd\"e\n\n");
  // A doubled quote inside quotes is one quote, and the quoted text goes on.
  EXPECT_EQ(RunProbe("args a\"b\"\" c d"), "ab\" c d\n");
  // Inside quotes, `"x""y"` gives x"y, and the closing quote ends that argument at the space
  // before z.
  EXPECT_EQ(RunProbe("args \"x\"\"y\" z"), "x\"y\nz\n");
}

// Both streams share one descriptor, so out1, err and out2 land in the order the probe writes
// them.
TEST_F(ProcessTest, OutputAndErrorShareOneCaptureFileInOrder) { EXPECT_EQ(RunProbe("both"), "out1\nerr\nout2\n"); }

TEST_F(ProcessTest, ErrorOnlyCaptureSendsOutputToNull) {
  // With output sent to Null, only the error stream's line reaches the capture.
  EXPECT_EQ(RunProbe("both", ProcessStream::Null, ProcessStream::Capture), "err\n");
}

// Puts a file with bytes in it on this process's standard input while it lives, so a child that
// inherited the IDE's standard input instead of getting its own would read them.
class StandardInputFromFile {
public:
  // The dup of descriptor 0 is taken before the file is put there, so the destructor can restore
  // it; O_CLOEXEC keeps m_file itself from reaching a child, leaving descriptor 0 as the only
  // copy.
  explicit StandardInputFromFile(const std::string& path)
      : m_saved(::dup(STDIN_FILENO)), m_file(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    // True only if the dup, the open and the dup2 all succeeded.
    m_placed = m_saved >= 0 && m_file >= 0 && ::dup2(m_file, STDIN_FILENO) == STDIN_FILENO;
  }
  // Puts the saved descriptor back on 0 before closing it; closing m_file afterwards does not
  // touch descriptor 0, which by then refers to the saved input.
  ~StandardInputFromFile() {
    if (m_saved >= 0) {
      ::dup2(m_saved, STDIN_FILENO);
      ::close(m_saved);
    }
    if (m_file >= 0) ::close(m_file);
  }
  // A copy would close the same two descriptors twice.
  StandardInputFromFile(const StandardInputFromFile&) = delete;
  StandardInputFromFile& operator=(const StandardInputFromFile&) = delete;

  bool Placed() const { return m_placed; }

private:
  // -1 if dup failed, in which case the destructor leaves descriptor 0 as it is.
  int m_saved;
  int m_file;
  bool m_placed = false;
};

// The probe's "stdin" command reports its standard input; "/dev/null" means the file placed on
// this process's descriptor 0 did not reach it.
TEST_F(ProcessTest, StdinIsDevNull) {
  ASSERT_TRUE(std::ofstream(folder / "typed.txt") << "typed at the IDE's terminal\n");
  StandardInputFromFile typed(folder / "typed.txt");
  // Without the file on descriptor 0, the probe's answer would prove nothing.
  ASSERT_TRUE(typed.Placed());
  EXPECT_EQ(RunProbe("stdin"), "/dev/null\n");
}

// Saves a signal's disposition, sets another, and puts the saved one back.
class SignalDisposition {
public:
  // m_signal is declared first, so it is set before ::signal installs the new handler; m_saved
  // keeps the disposition ::signal returns, which the destructor reinstalls.
  SignalDisposition(int signal, sighandler_t handler) : m_signal(signal), m_saved(::signal(signal, handler)) {}
  ~SignalDisposition() { ::signal(m_signal, m_saved); }
  SignalDisposition(const SignalDisposition&) = delete;
  SignalDisposition& operator=(const SignalDisposition&) = delete;

private:
  int m_signal;
  sighandler_t m_saved;
};

// Blocks a signal in the calling thread, which is the one that starts the program, while it lives.
class BlockedSignal {
public:
  // A set holding only this signal is added with SIG_BLOCK; m_saved receives the whole earlier
  // mask.
  explicit BlockedSignal(int signal) {
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::pthread_sigmask(SIG_BLOCK, &one, &m_saved);
  }
  // SIG_SETMASK restores the entire earlier mask, so a signal that was already blocked before
  // stays blocked.
  ~BlockedSignal() { ::pthread_sigmask(SIG_SETMASK, &m_saved, nullptr); }
  BlockedSignal(const BlockedSignal&) = delete;
  BlockedSignal& operator=(const BlockedSignal&) = delete;

private:
  sigset_t m_saved;
};

// Ignored dispositions and the blocked mask both carry across exec, so empty "ignored:" and
// "blocked:" lists show the child got defaults despite this process's settings; the guards undo in
// reverse order of declaration.
TEST_F(ProcessTest, SignalsTheIdeIgnoresOrBlocksAreAtTheirDefaultsInTheProgram) {
  SignalDisposition ignoredPipe(SIGPIPE, SIG_IGN);
  SignalDisposition ignoredHangUp(SIGHUP, SIG_IGN);
  BlockedSignal blocked(SIGUSR1);
  EXPECT_EQ(RunProbe("signals"), "ignored:\nblocked:\n");
}

// The plain open and pipe here set no close-on-exec flag, so these three descriptors are
// inheritable while the probe runs; "fds" printing nothing is the expected result.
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

// Started with no capture file and no stream settings; the code 7 from "exit 7" is reported both
// by WaitForEnd and afterwards by ExitCode.
TEST_F(ProcessTest, ExitCodeIsReported) {
  ProcessOptions options;
  options.program = PROBE_PATH;
  options.arguments = "exit 7";
  auto started = Process::Start(options);
  ASSERT_TRUE(started) << started.error().message;
  const std::unique_ptr<Process>& process = *started;
  EXPECT_EQ(process->WaitForEnd(), 7);
  EXPECT_TRUE(process->HasEnded());
  EXPECT_EQ(process->ExitCode(), 7);
}

// The probe's path is made relative to ideFolder and its '/' separators turned into '\', so a name
// such as ../../probe becomes ..\..\probe.
TEST_F(ProcessTest, ProgramIsTakenFromTheCurrentFolderAndRunsInTheGivenOne) {
  // The program is named relative to the IDE's current folder with the system's separators;
  // the child's own folder does not change which file is started.
  const std::filesystem::path ideFolder = folder.Path() / "ide";
  std::filesystem::create_directory(ideFolder);
  std::string relative = std::filesystem::relative(PROBE_PATH, ideFolder).string();
  std::replace(relative.begin(), relative.end(), '/', '\\');
  ProcessOptions options;
  options.program = relative;
  // Elsewhere the trailing number is 300, for a 300 ms run; here it is 0.
  options.arguments = "write \"" + (folder / "report.txt") + "\" 0";
  options.folder = folder.Path().string();
  // Starts out holding a failure so it can live outside the block below, and Start's result then
  // replaces it.
  Result<std::unique_ptr<Process>> started = Fail(FailureKind::NotStarted, "not started yet");
  {
    // Start runs while ideFolder is current, so the relative name is resolved from there; the old
    // current folder is back once the block closes, before the report is read.
    ScopedCurrentFolder inIdeFolder(ideFolder);
    started = Process::Start(options);
  }
  ASSERT_TRUE(started) << started.error().message;
  const std::unique_ptr<Process>& process = *started;
  EXPECT_EQ(process->WaitForEnd(), 0);
  // The probe's "folder=" line shows it ran in options.folder and not in ideFolder.
  EXPECT_EQ(ReadBytes(folder / "report.txt"), "folder=" + folder.Path().string() + "\n");
}

// Each case must fail with kind NotStarted and a set error code: a missing file, a folder, a
// non-executable file, a bare name that a PATH search would find, a missing working folder,
// Capture with no captureFd, and an empty name.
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
  // The temp folder holds nothing named "sh", so that case can only start by a PATH search.
  ScopedCurrentFolder inFolder(folder.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessOptions options;
    options.program = c.program;
    options.arguments = "args";
    options.folder = c.workingFolder;
    if (c.captureWithoutFile) options.output = ProcessStream::Capture;
    const auto started = Process::Start(options);
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().kind, FailureKind::NotStarted);
    EXPECT_TRUE(started.error().code);
  }
}

// The Process object is destroyed while the probe is still in its 300 ms run; WaitForReport polls
// up to 500 times at 10 ms intervals, about 5 s in all, and a non-empty report shows the child
// went on running.
TEST_F(ProcessTest, ChildOutlivesItsProcessObject) {
  ProcessOptions options;
  options.program = PROBE_PATH;
  options.arguments = "write \"" + (folder / "late.txt") + "\" 300";
  auto started = Process::Start(options);
  ASSERT_TRUE(started) << started.error().message;
  started->reset();
  EXPECT_NE(WaitForReport(folder / "late.txt"), "");
}

// Two capture files are made at the same path; the four bytes written through the first descriptor
// do not show up in the file now at that path, which the second Create made.
TEST_F(ProcessTest, NewCaptureFileLeavesAnEarlierWriterItsOwnFile) {
  auto first = ProcessCaptureFile::Create(folder / "out.txt", kNoLimit);
  ASSERT_TRUE(first) << first.error().message;
  auto second = ProcessCaptureFile::Create(folder / "out.txt", kNoLimit);
  ASSERT_TRUE(second) << second.error().message;
  ASSERT_EQ(::write((*first)->Fd(), "old\n", 4), 4);
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "");
  // The parent folder "no-folder" does not exist, so Create must fail with CannotCreate and an
  // error code.
  const auto noFolder = ProcessCaptureFile::Create(folder / "no-folder/out.txt", kNoLimit);
  ASSERT_FALSE(noFolder);
  EXPECT_EQ(noFolder.error().kind, FailureKind::CannotCreate);
  EXPECT_TRUE(noFolder.error().code);
}

}  // namespace
