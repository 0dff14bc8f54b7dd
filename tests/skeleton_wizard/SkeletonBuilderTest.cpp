// The skeleton builder: the six files of the demo record byte for byte, arguments taken
// verbatim, refused records, and files that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "SkeletonBuilder.h"
#include "SkeletonTestSupport.h"
#include "os/MessageSinkRecorder.h"
#include "rtl/FileFaults.h"
#include "support/FileBytes.h"
#include "support/GoldenFile.h"
#include "support/TempFolder.h"

namespace framewright {
namespace {

using orrery::os::MessageIcon;
using orrery::os::MessageSinkRecorder;
using testing::FileNames;
using testing::Golden;
using testing::kDemoFiles;
using testing::Record;

// Drives SkeletonBuilder end to end. Each test fills a Record, whose Params() yields the
// TSkeletonParams passed to BuildSkeleton, then checks the files in a temporary folder against
// golden copies, their sizes, or the messages and beeps a MessageSinkRecorder catches.
// BuildSkeleton returns 1 after writing all six files. It returns 0 on a refused record, and also
// on the first file that fails, leaving the earlier files in place and never writing the later
// ones. Tests that need a different root folder or a small disk run their build in a forked child
// through ReportOfChild. The child's findings come back as text, where "skip" means the needed
// privilege was missing.
int Build(const Record& record) {
  TSkeletonParams params = record.Params();
  return SkeletonBuilder().BuildSkeleton(&params);
}

class SkeletonBuilderTest : public ::testing::Test {
protected:
  // Every test starts from the demo record, pointed at its own fresh folder.
  SkeletonBuilderTest() { record.TargetDir = folder.Path().string(); }

  // Compares each demo file with its golden file; a mismatch leaves "<name>.new" for review.
  void ExpectGoldenFiles() {
    for (const char* name : kDemoFiles) {
      SCOPED_TRACE(name);
      const std::string expected = Golden(name);
      // A golden file must have content; an empty one stops the loop instead of being compared.
      ASSERT_FALSE(expected.empty());
      ExpectGolden(ReadBytes(folder.Path() / name), expected, std::string(name) + ".new");
    }
  }

  TempFolder folder{"framewright"};
  Record record;
  MessageSinkRecorder recorder;
};

TEST_F(SkeletonBuilderTest, DemoRecordWritesTheSixGoldenFiles) {
  ASSERT_EQ(Build(record), 1);
  EXPECT_EQ(FileNames(folder.Path()), "Do.bat MainData.asm Makefile WinMain.asm demo.asm demo.def");
  ExpectGoldenFiles();
  EXPECT_TRUE(recorder.Events().empty());
}

TEST_F(SkeletonBuilderTest, RerunReplacesLongerFilesWithTheSameBytes) {
  // The 5000-byte files are longer than any demo file, so a build that overwrote bytes without
  // shortening the file would leave trailing x's.
  for (const char* name : kDemoFiles) WriteBytes(folder.Path() / name, std::string(5000, 'x'));
  ASSERT_EQ(Build(record), 1);
  ExpectGoldenFiles();
  // A second run over its own output must give the same bytes again.
  ASSERT_EQ(Build(record), 1);
  ExpectGoldenFiles();
}

// Backslashes, a trailing separator and another letter case find the existing folder.
TEST_F(SkeletonBuilderTest, TargetFolderInSystemSpellingIsMapped) {
  std::filesystem::create_directory(folder.Path() / "Work");
  std::string backslashed = folder.Path().string();
  // Turns every slash into a backslash, giving the folder in Windows spelling.
  for (char& c : backslashed) c = c == '/' ? '\\' : c;
  // WORK differs in case from the Work folder made above, and the trailing backslash must be
  // ignored.
  record.TargetDir = backslashed + "\\WORK\\";
  ASSERT_EQ(Build(record), 1);
  // Only Work is listed, so no second folder was made for the other spelling.
  EXPECT_EQ(FileNames(folder.Path()), "Work");
  for (const char* name : kDemoFiles) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadBytes(folder.Path() / "Work" / name), Golden(name));
  }
}

// Each file is its template's length, less two for each place, plus its arguments' lengths.
TEST_F(SkeletonBuilderTest, FileSizesFollowTheTemplateLengthsAndArguments) {
  // This title is 37 characters long, which the worked sizes below use.
  record.AppTitle = "A title of some thirty-six characters";
  record.ResourceScript = "longer_project.rc";
  record.ResourceHeader = "resource_ids.hpp";
  record.WindowClass = "WindowClassName";
  record.IconName = "1";
  record.MenuName = "";
  record.ClassStyle = "CS_HREDRAW or CS_VREDRAW or CS_DBLCLKS";
  ASSERT_EQ(Build(record), 1);
  const size_t title = record.AppTitle.size();
  // The project name is the script less its last three characters: longer_project.rc (17
  // characters) gives longer_project (14).
  const size_t project = record.ResourceScript.size() - 3;
  const size_t header = record.ResourceHeader.size();
  // The places field counts the two-character markers a template holds, and arguments is the total
  // length put into them. The .asm file's header term is header + 2 because the header's last two
  // characters give way to .ash, a net gain of two.
  struct Case {
    const char* name;
    size_t templateLength;
    size_t places;
    size_t arguments;
  } cases[] = {
      {"longer_project.asm", 458, 2, title + header + 2},
      {"WinMain.asm", 3292, 4, title + record.ClassStyle.size() + record.IconName.size() + record.MenuName.size()},
      {"MainData.asm", 675, 3, 2 * title + record.WindowClass.size()},
      {"longer_project.def", 148, 2, project + title},
      {"Makefile", 409, 2, title + project},
      {"Do.bat", 67, 2, title + header},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Worked for Do.bat: 67 - 2*2 + 37 + 16 = 116 bytes.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / c.name), c.templateLength - 2 * c.places + c.arguments);
  }
  // resource_ids.hpp loses its last two characters and gains .ash, which gives resource_ids.h.ash.
  EXPECT_NE(ReadBytes(folder.Path() / "longer_project.asm").find("INCLUDE\t\tresource_ids.h.ash\t"), std::string::npos);
}

TEST_F(SkeletonBuilderTest, PercentSignsInArgumentsStayVerbatim) {
  // Percent sequences in the title, the folder name and the class must come out exactly as
  // written, not be read as format directives.
  const std::string title = "50%s of %n, %% and %d%";
  record.AppTitle = title;
  record.TargetDir = folder.Path().string() + "/%s%n%%";
  std::filesystem::create_directory(record.TargetDir);
  record.WindowClass = "%s";
  ASSERT_EQ(Build(record), 1);
  const std::filesystem::path target = record.TargetDir;
  for (const char* name : kDemoFiles) {
    SCOPED_TRACE(name);
    std::string expected = Golden(name);
    // The golden files carry the title Demo Application (16 characters), and this loop swaps every
    // copy for the test title.
    for (size_t at; (at = expected.find("Demo Application")) != std::string::npos;) {
      expected.replace(at, 16, title);
    }
    // Only MainData.asm holds the window class, once, as DemoClass (9 characters).
    if (std::string(name) == "MainData.asm") expected.replace(expected.find("DemoClass"), 9, "%s");
    EXPECT_EQ(ReadBytes(target / name), expected);
  }
}

TEST_F(SkeletonBuilderTest, EmptyStringsLeaveTheirPlacesEmpty) {
  // The script and header keep their demo values, because empty ones are refused.
  record.AppTitle = record.WindowClass = record.IconName = record.MenuName = record.ClassStyle = "";
  ASSERT_EQ(Build(record), 1);
  const std::string winMain = ReadBytes(folder.Path() / "WinMain.asm");
  // WinMain.asm starts with "; " and then the title, so an empty title leaves "; " followed by
  // CRLF.
  EXPECT_EQ(winMain.substr(0, 4), "; \r\n");
  EXPECT_NE(winMain.find("\tcall \tLoadIcon, Qel_hInst, \r\n"), std::string::npos);
  EXPECT_NE(winMain.find("\tmov\tQel_wc.wc_lpszMenuName, \r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(folder.Path() / "MainData.asm").find("Qel_szClassName\tDB\t\"\", 0\r\n"), std::string::npos);
}

TEST_F(SkeletonBuilderTest, ScriptLosesExactlyThreeCharacters) {
  // Removing three characters from app.r gives ap, which names the .asm and .def files.
  record.ResourceScript = "app.r";
  ASSERT_EQ(Build(record), 1);
  EXPECT_EQ(FileNames(folder.Path()), "Do.bat MainData.asm Makefile WinMain.asm ap.asm ap.def");
  EXPECT_EQ(ReadBytes(folder.Path() / "ap.def").substr(0, 10), "NAME\t\tap\r\n");
}

// Runs work in a child process and gives back what it reported: the child may change what only
// it should see (its mounts, its root folder) without touching this process.
std::string ReportOfChild(const std::function<std::string()>& work) {
  // The pipe carries the child's report. The child ends with _exit, so atexit handlers and static
  // destructors do not run a second time in the copy of this process.
  int report[2];
  if (::pipe(report) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(report[0]);
    // The work runs only in the child, so anything it changes stays in the child's copy of memory
    // and in its namespaces.
    const std::string problems = work();
    [[maybe_unused]] ssize_t written = ::write(report[1], problems.data(), problems.size());
    ::_exit(0);
  }
  ::close(report[1]);
  std::string problems;
  char chunk[256];
  // The report is read to end of file before waitpid, so a report larger than the pipe's buffer
  // cannot leave the child blocked forever.
  for (ssize_t n; (n = ::read(report[0], chunk, sizeof chunk)) > 0;) problems.append(chunk, static_cast<size_t>(n));
  ::close(report[0]);
  int status = 0;
  // A crash, a signal or a non-zero exit in the child is appended to whatever it reported, so the
  // test's empty-report check fails.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return problems + " (the child did not end normally)";
  }
  return problems;
}

// Gives this process a mount namespace of its own: as root, or as anyone where user namespaces
// are allowed. False when neither works.
bool EnterOwnMountNamespace() {
  // This works directly when the process may unshare mounts, as root may.
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  // Otherwise, a new user namespace grants that right inside it, and the caller's uid and gid are
  // mapped to 0 there.
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // Linux requires setgroups to be denied before an unprivileged process may write gid_map.
  std::ofstream("/proc/self/setgroups") << "deny";
  // Maps id 0 inside the namespace to the caller's uid, one id wide.
  std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
  std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  return true;
}

// Makes folder this process's file-system root, so whatever it writes to "/" lands in folder.
bool ConfineTo(const std::string& folder) {
  // chroot is tried first as the process stands. If it is refused, it is retried inside the
  // process's own user and mount namespaces.
  if (::chroot(folder.c_str()) != 0 && (!EnterOwnMountNamespace() || ::chroot(folder.c_str()) != 0)) return false;
  // Without chdir, the working folder would stay outside the new root.
  return ::chdir("/") == 0;
}

// An empty TargetDir names the file-system root. The build runs in a child whose root is the
// test's folder, so a build that is not refused writes there, where the test sees the files,
// and never into the machine's root (the tests run as root on CI).
TEST_F(SkeletonBuilderTest, AnEmptyTargetDirIsRefusedWithoutWritingToTheRoot) {
  const std::string problems = ReportOfChild([&] {
    // A failure to confine is reported as skip, which the parent turns into a skipped test.
    if (!ConfineTo(folder.Path().string())) return std::string("skip");
    MessageSinkRecorder childRecorder;
    // The child changes its own copy of the fixture's record; the parent's record is untouched.
    record.TargetDir = "";
    std::string found;
    // A refusal means returning 0 with no beep or message at all.
    if (Build(record) != 0) found += "result is not 0; ";
    if (!childRecorder.Events().empty())
      found += "not quiet: " + std::to_string(childRecorder.Events().size()) + " events; ";
    return found;
  });
  if (problems == "skip") GTEST_SKIP() << "no way to give a child process the test's folder as its root here";
  EXPECT_EQ(problems, "");
  // The child's root was the test folder, so any file written to / would appear here.
  EXPECT_EQ(FileNames(folder.Path()), "");
}

TEST_F(SkeletonBuilderTest, RefusedRecordsReturnZeroQuietly) {
  struct Case {
    const char* name;
    // Each spoil breaks one field of an otherwise valid demo record.
    std::function<void(TSkeletonParams&)> spoil;
  } cases[] = {
      {"no AppTitle", [](TSkeletonParams& p) { p.AppTitle = nullptr; }},
      {"no TargetDir", [](TSkeletonParams& p) { p.TargetDir = nullptr; }},
      {"no ResourceScript", [](TSkeletonParams& p) { p.ResourceScript = nullptr; }},
      {"no ResourceHeader", [](TSkeletonParams& p) { p.ResourceHeader = nullptr; }},
      {"no WindowClass", [](TSkeletonParams& p) { p.WindowClass = nullptr; }},
      {"no IconName", [](TSkeletonParams& p) { p.IconName = nullptr; }},
      {"no MenuName", [](TSkeletonParams& p) { p.MenuName = nullptr; }},
      {"no ClassStyle", [](TSkeletonParams& p) { p.ClassStyle = nullptr; }},
      {"empty ResourceScript", [](TSkeletonParams& p) { p.ResourceScript = ""; }},
      {"two-character ResourceScript", [](TSkeletonParams& p) { p.ResourceScript = "rc"; }},
      {"empty ResourceHeader", [](TSkeletonParams& p) { p.ResourceHeader = ""; }},
      {"one-character ResourceHeader", [](TSkeletonParams& p) { p.ResourceHeader = "h"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSkeletonParams params = record.Params();
    c.spoil(params);
    EXPECT_EQ(SkeletonBuilder().BuildSkeleton(&params), 0);
    // Every refusal happens before any file is written.
    EXPECT_EQ(FileNames(folder.Path()), "");
  }
  // A null parameter pointer is refused the same way.
  EXPECT_EQ(SkeletonBuilder().BuildSkeleton(nullptr), 0);
  // None of the twelve cases or the null pointer may beep or show a message.
  EXPECT_TRUE(recorder.Events().empty());
}

// The target is a folder inside the test's own, so a name that did escape would show there.
TEST_F(SkeletonBuilderTest, NamesThatLeaveTheTargetFolderAreRefusedQuietly) {
  // The target is one level down, so a name escaping upward would land in the test folder and show
  // in its listing.
  record.TargetDir = folder.Path().string() + "/target";
  std::filesystem::create_directory(record.TargetDir);
  // clang-format off
  struct Case {
    const char* name;
    const char* script;
    const char* header;
  } cases[] = {
      {"script in the folder above", "../up.rc", "demo.h"},
      {"script in a folder below", "sub/down.rc", "demo.h"},
      {"script with a backslash", "..\\up.rc", "demo.h"},
      {"script that is two dots", "...rc", "demo.h"},
      {"header in the folder above", "demo.rc", "../up.h"},
      {"header with a separator", "demo.rc", "sub/down.h"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.ResourceScript = c.script;
    record.ResourceHeader = c.header;
    // The script ...rc loses three characters and becomes .., a name for the folder above, so it
    // is refused like the others.
    EXPECT_EQ(Build(record), 0);
    EXPECT_EQ(FileNames(folder.Path()), "target");
    EXPECT_EQ(FileNames(record.TargetDir), "");
  }
  EXPECT_TRUE(recorder.Events().empty());
}

TEST_F(SkeletonBuilderTest, ShortestNamesAreAccepted) {
  // a.r leaves an empty project name, which gives .asm and .def. The header .h loses both its
  // characters, so the include becomes .ash. Each is one character longer than the refused rc and
  // h.
  record.ResourceScript = "a.r";
  record.ResourceHeader = ".h";
  ASSERT_EQ(Build(record), 1);
  EXPECT_EQ(FileNames(folder.Path()), ".asm .def Do.bat MainData.asm Makefile WinMain.asm");
  EXPECT_NE(ReadBytes(folder.Path() / ".asm").find("INCLUDE\t\t.ash\t"), std::string::npos);
}

TEST_F(SkeletonBuilderTest, LongStringsAreWrittenWhole) {
  record.AppTitle = std::string(5000, 'T');
  record.ResourceScript = std::string(200, 'p') + ".rc";
  record.ResourceHeader = std::string(240, 'h') + ".h";
  record.ClassStyle = std::string(3000, 'S');
  ASSERT_EQ(Build(record), 1);
  const std::string project(200, 'p');
  // 208 = 6 for NAME and two tabs, plus 200 for the project name, plus 2 for CRLF.
  EXPECT_EQ(ReadBytes(folder.Path() / (project + ".def")).substr(0, 208), "NAME\t\t" + project + "\r\n");
  // 675 - 6 + 2*5000 + 9 = 10678: MainData.asm's template less its three two-character places,
  // plus the 5000-character title twice and the 9-character demo window class.
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "MainData.asm"), 675 - 6 + 2 * 5000 + 9);
  EXPECT_NE(ReadBytes(folder.Path() / "Do.bat").find("h2ash32 " + record.ResourceHeader + "\r\n"), std::string::npos);
}

TEST_F(SkeletonBuilderTest, TooLongFileNameIsReportedNotOverrun) {
  // A 400-character project name gives a file name too long for the file system, so the open fails
  // with a message and nothing is written.
  record.ResourceScript = std::string(400, 'p') + ".rc";
  EXPECT_EQ(Build(record), 0);
  ASSERT_EQ(recorder.Messages().size(), 1u);
  EXPECT_EQ(recorder.Messages()[0],
            "Cannot open file <" + folder.Path().string() + "/" + std::string(400, 'p') + ".asm>");
  EXPECT_EQ(FileNames(folder.Path()), "");
}

TEST_F(SkeletonBuilderTest, MissingFolderBeepsOnceShowsOneBoxAndWritesNothing) {
  record.TargetDir = folder.Path().string() + "/missing";
  EXPECT_EQ(Build(record), 0);
  // There are exactly two events, in order: a beep, then one message for demo.asm, the first file
  // tried.
  ASSERT_EQ(recorder.Events().size(), 2u);
  EXPECT_EQ(recorder.Events()[0].kind, MessageSinkRecorder::Event::Kind::Beep);
  const auto& box = recorder.Events()[1];
  EXPECT_EQ(box.kind, MessageSinkRecorder::Event::Kind::Message);
  EXPECT_EQ(box.text, "Path for file <" + folder.Path().string() + "/missing/demo.asm> not found ");
  EXPECT_EQ(box.caption, "Error");
  EXPECT_EQ(box.icon, MessageIcon::Error);
  EXPECT_EQ(FileNames(folder.Path()), "");
}

TEST_F(SkeletonBuilderTest, FailureStopsAtItsFileAndKeepsTheEarlierOnes) {
  // A folder named MainData.asm makes that file impossible to open. demo.asm and WinMain.asm come
  // before it and are written in full.
  std::filesystem::create_directory(folder.Path() / "MainData.asm");
  EXPECT_EQ(Build(record), 0);
  EXPECT_EQ(recorder.Messages(),
            std::vector<std::string>{"Cannot open file <" + folder.Path().string() + "/MainData.asm>"});
  EXPECT_EQ(recorder.BeepCount(), 1);
  EXPECT_EQ(FileNames(folder.Path()), "MainData.asm WinMain.asm demo.asm");
  EXPECT_EQ(ReadBytes(folder.Path() / "demo.asm"), Golden("demo.asm"));
  EXPECT_EQ(ReadBytes(folder.Path() / "WinMain.asm"), Golden("WinMain.asm"));
}

TEST_F(SkeletonBuilderTest, AFileWhoseBytesMayNotHaveReachedTheDiskIsReported) {
  // The fault is set for the WinMain.asm path only, once at the flush step and once at close, each
  // time with EIO.
  for (FileStep step : {FileStep::Sync, FileStep::Close}) {
    SCOPED_TRACE(step == FileStep::Sync ? "flush fails" : "close fails");
    recorder.Clear();
    ScopedFileFault fault(step, folder.Path().string() + "/WinMain.asm", EIO);
    EXPECT_EQ(Build(record), 0);
    // One hit shows the faulted step was reached once for WinMain.asm before the build stopped.
    EXPECT_EQ(fault.Hits(), 1);
    EXPECT_EQ(recorder.Messages(),
              std::vector<std::string>{"Cannot write file <" + folder.Path().string() + "/WinMain.asm>"});
    EXPECT_EQ(recorder.BeepCount(), 1);
    EXPECT_EQ(FileNames(folder.Path()), "WinMain.asm demo.asm") << "the build stops at the file that failed";
  }
}

// A MainData.asm that links out of the target folder gets a file of its own in its place; the
// file it linked to keeps its bytes.
TEST_F(SkeletonBuilderTest, AnOutputNameThatLinksOutOfTheTargetFolderBecomesAFileInIt) {
  TempFolder outside("framewright_outside");
  const std::filesystem::path victim = outside.Path() / "outside.txt";
  WriteBytes(victim, "not the skeleton's\r\n");
  // The link points into a second temporary folder, outside the target.
  std::filesystem::create_symlink(victim, folder.Path() / "MainData.asm");
  // The build succeeds quietly, and the link is replaced by a regular file holding the golden
  // bytes.
  ASSERT_EQ(Build(record), 1);
  EXPECT_TRUE(recorder.Events().empty());
  EXPECT_EQ(ReadBytes(victim), "not the skeleton's\r\n");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.Path() / "MainData.asm"));
  ExpectGoldenFiles();
}

// A folder that exists but makes no files is not a missing folder.
TEST_F(SkeletonBuilderTest, FolderThatMakesNoFilesIsNotReportedAsMissing) {
  // /proc exists but takes no new files, so the open fails with the cannot-open message, not the
  // missing-path one.
  record.TargetDir = "/proc";
  EXPECT_EQ(Build(record), 0);
  EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"Cannot open file </proc/demo.asm>"});
  EXPECT_EQ(recorder.BeepCount(), 1);
}

// The user's own WinMain.asm, when the new one cannot be given its space, keeps its bytes.
TEST_F(SkeletonBuilderTest, FileThatCannotBeReplacedKeepsItsOldBytes) {
  const std::filesystem::path own = folder.Path() / "WinMain.asm";
  const std::string ownCode = "; my own window procedure\r\n\tret\r\n";
  WriteBytes(own, ownCode);
  int result;
  {
    // During this scope only the Write step on WinMain.asm fails, with ENOSPC; demo.asm, which
    // comes first, is written normally.
    ScopedFileFault noSpace(FileStep::Write, own.string(), ENOSPC);
    result = Build(record);
    EXPECT_EQ(noSpace.Hits(), 1);
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"Cannot Create Memory Object For File <" +
                                                          folder.Path().string() + "/WinMain.asm>"});
  // The user's bytes must survive the failed attempt.
  EXPECT_EQ(ReadBytes(own), ownCode);
  EXPECT_EQ(ReadBytes(folder.Path() / "demo.asm"), Golden("demo.asm"));
  // Nothing after WinMain.asm is written.
  EXPECT_EQ(FileNames(folder.Path()), "WinMain.asm demo.asm");
}

// A size limit on files makes reserving the space fail as a full disk would.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    // Exceeding RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default; while it is
    // ignored, the write fails with EFBIG instead.
    m_savedHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = m_saved;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    ::signal(SIGXFSZ, m_savedHandler);
  }

private:
  rlimit m_saved{};
  sighandler_t m_savedHandler;
};

TEST_F(SkeletonBuilderTest, FileThatCannotGetItsSpaceIsReportedAndLeftEmpty) {
  int result;
  {
    // The limit lies between demo.asm's size and WinMain.asm's, whose template alone is 3292
    // bytes.
    FileSizeLimit limit(1000);  // demo.asm fits, WinMain.asm does not
    result = Build(record);
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"Cannot Create Memory Object For File <" +
                                                          folder.Path().string() + "/WinMain.asm>"});
  EXPECT_EQ(recorder.BeepCount(), 1);
  EXPECT_EQ(FileNames(folder.Path()), "WinMain.asm demo.asm");
  // WinMain.asm is created but left at zero bytes, since there was no earlier content to keep.
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "WinMain.asm"), 0u);
  EXPECT_EQ(ReadBytes(folder.Path() / "demo.asm"), Golden("demo.asm"));
}

// Mounts a one-page file system over folder in a mount namespace of this process's own.
bool MountTinyDisk(const std::string& folder) {
  // Mounts are first made private, so the tmpfs over the folder stays in this namespace and never
  // shows in the parent's. The size=4096 option caps the disk at one page.
  return EnterOwnMountNamespace() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4096") == 0;
}

// The disk fills up after demo.asm. Runs in a child process, which owns the mount; the child
// reports "" for success, "skip" when it cannot mount, or what went wrong.
std::string BuildOnATinyDisk(const Record& demo) {
  // This runs in the child. The copied record gets a disk subfolder, made before mounting because
  // a mount point must exist.
  Record record = demo;
  record.TargetDir += "/disk";
  std::filesystem::create_directory(record.TargetDir);
  const std::filesystem::path disk = record.TargetDir;
  std::string problems;
  // The process that mounts must be the one that builds. When it can get no namespace or mount, it
  // reports skip.
  if (!MountTinyDisk(record.TargetDir)) return "skip";
  MessageSinkRecorder recorder;
  if (Build(record) != 0) problems += "result is not 0; ";
  const std::vector<std::string> expected{"Cannot Create Memory Object For File <" + record.TargetDir +
                                          "/WinMain.asm>"};
  if (recorder.Messages() != expected || recorder.BeepCount() != 1) problems += "wrong messages; ";
  if (ReadBytes(disk / "demo.asm") != Golden("demo.asm")) problems += "demo.asm differs; ";
  std::error_code error;
  // The error_code form avoids an exception when WinMain.asm is missing, and a missing file counts
  // as a problem too.
  if (std::filesystem::file_size(disk / "WinMain.asm", error) != 0 || error) problems += "WinMain.asm not empty; ";
  if (FileNames(disk) != "WinMain.asm demo.asm") problems += "files: " + FileNames(disk);
  return problems;
}

TEST_F(SkeletonBuilderTest, FullDiskIsReportedAndTheFileLeftEmpty) {
  // The tiny disk exists only in the child's namespace, so the parent's folder and its cleanup
  // never see it.
  const std::string problems = ReportOfChild([&] { return BuildOnATinyDisk(record); });
  if (problems == "skip") GTEST_SKIP() << "no way to mount a small file system here";
  EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace framewright
