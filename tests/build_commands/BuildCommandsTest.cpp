// The Run menu's commands on the real windows: what the build commands put into the command-line
// window, real NASM, ld and make runs with their output in the message pane, the streams of
// Command Line mode, failed starts, and a long run that leaves the windows running.
#include <QApplication>
#include <fstream>
#include <functional>

#include "BuildCommands.h"
#include "BuildCommandsFixture.h"
#include "engines/build_commands/CaptureRun.h"
#include "engines/build_commands/DumpCommands.h"
#include "rtl/HostPath.h"
#include "ui/RichEditWidget.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TMenuItem.h"
#include "ui/TTimer.h"

namespace {

constexpr const char* kProgramSource =
    "section .text\n"
    "global _start\n"
    "_start:\n"
    "    mov eax, 1\n"
    "    mov ebx, 0\n"
    "    int 0x80\n";

class BuildCommandsTest : public BuildCommandsFixture {
protected:
  TExecutableCmdForm& Window() const { return *ExecutableCmdForm; }

  // The user's edits in the shown window.
  void Type(const AnsiString& program, const AnsiString& arguments) const {
    Window().ExeNameEdit->SetText(program);
    Window().CmdLineEdit->SetText(arguments);
  }

  // Presses Run and waits until the started program has ended and its output is in the pane.
  void RunToEnd(int timeoutMs = 15000) const {
    // Clicking OK starts the run, and RunUntil pumps the event loop so the run's timers and
    // process events can fire. A failed ASSERT here returns only from this helper, so the calling
    // test goes on after a timeout.
    UserInput::ClickButton(Window().OKButton);
    ASSERT_TRUE(UserInput::RunUntil([&] { return !Window().Running(); }, timeoutMs));
  }

  // This is used before steps that check two things: that a build command shows the pane again, or
  // that Command Line leaves it hidden. The menu handler is called only while the pane is shown.
  void HideMessagePane() const {
    if (Form2->MessageEdit->Visible()) Form1->View_MessageWindowClick(nullptr);
  }
};

// Reads the first five bytes. A missing or shorter file leaves the stream failed, so the result is
// false. The literal is split because "\x7fELF" would read E as a further hex digit of the escape.
bool IsElf32(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[5] = {};
  in.read(header, sizeof header);
  return in &&
         std::string(header, 4) ==
             "\x7f"
             "ELF" &&
         header[4] == 1;
}

using Lines = std::vector<AnsiString>;

}  // namespace

// One test walks the whole chain through the shipped compilers.ini. Compile fills the window with
// capture on and shows the pane. Link then turns main.o into an executable main. Make prints the
// Makefile's one echo, which the @ keeps from being preceded by the command itself.
TEST_F(BuildCommandsTest, CompileLinkAndMakeBuildARealProgramWithTheShippedSettings) {
  HideMessagePane();
  PutWork("main.asm", kProgramSource);
  PutWork("Makefile", "all:\n\t@echo made it\n");
  // Put there so the empty pane after the quiet nasm run shows that a captured run replaces the
  // pane rather than appending to it.
  AddToPane("earlier output");

  RunBuildCommand(*Form1, BuildCommand::Compile);
  EXPECT_TRUE(Window().Visible());
  EXPECT_EQ(Window().CaptureOutput, 1);
  EXPECT_EQ(Window().ExeNameEdit->Text(), "/usr/bin/nasm");
  // The expected text is joined at compile time from literals around the ORRERY_PROGRAM_DIR macro,
  // so the include path follows the build's program folder.
  EXPECT_EQ(Window().CmdLineEdit->Text(),
            "-f elf32 -g -I" ORRERY_PROGRAM_DIR "/Modules/Include/ -p nasmcompat.inc -o main.o main.asm");
  EXPECT_TRUE(Form2->MessageEdit->Visible());
  EXPECT_TRUE(Form1->View_MessageWindow->Checked());
  RunToEnd();
  EXPECT_TRUE(IsElf32(Work("main.o")));
  EXPECT_EQ(Pane(), Lines{}) << "the empty capture replaces the pane";
  EXPECT_FALSE(Window().Visible());

  RunBuildCommand(*Form1, BuildCommand::Link);
  EXPECT_EQ(Window().ExeNameEdit->Text(), "/usr/bin/ld");
  RunToEnd();
  EXPECT_EQ(Pane(), Lines{});
  EXPECT_TRUE(IsElf32(Work("main")));
  // access returns 0 only if the test's user may execute the linked file.
  EXPECT_EQ(::access(Work("main").c_str(), X_OK), 0);

  RunBuildCommand(*Form1, BuildCommand::Make);
  RunToEnd();
  EXPECT_EQ(Pane(), Lines{"made it"});
}

// The second line's mov lacks its second operand, so nasm reports the file and line. Only that
// prefix is checked, leaving the rest of nasm's wording free.
TEST_F(BuildCommandsTest, AnAssemblerErrorShowsInThePane) {
  PutWork("main.asm", "section .text\n    mov eax,\n");
  RunBuildCommand(*Form1, BuildCommand::Compile);
  RunToEnd();
  ASSERT_EQ(Pane().size(), 1u);
  EXPECT_NE(Pane()[0].find("main.asm:2: error:"), AnsiString::npos) << Pane()[0];
}

TEST_F(BuildCommandsTest, CommandLineCapturesStandardOutputWithStandardError) {
  HideMessagePane();
  RunCommandLine();
  EXPECT_EQ(Window().CaptureOutput, 0);
  EXPECT_FALSE(Form2->MessageEdit->Visible()) << "Command Line leaves a hidden pane hidden";
  Type("/bin/sh", "-c \"echo out; echo err >&2\"");
  RunToEnd();
  // Both streams reach the pane in the order the shell wrote them, though Command Line runs with
  // CaptureOutput 0.
  EXPECT_EQ(Pane(), (Lines{"out", "err"}));
  EXPECT_FALSE(Window().Visible());
}

// Two cases, a program that runs and one that fails to start. Both must hand the keyboard back to
// the page that held it before Command Line opened.
TEST_F(BuildCommandsTest, AfterARunTheKeyboardGoesBackToTheEditorPageItCameFrom) {
  Form2->Show();
  TRichEdit* page = Form2->ActiveEditor();
  ASSERT_NE(page, nullptr);
  struct Case {
    const char* name;
    const char* program;
  } cases[] = {
      {"a program that ran", "/bin/true"},
      {"a program that did not start", "./no-such-program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->SetFocus();
    // SetFocus takes effect through the event loop, so the test waits for it before opening the
    // window.
    ASSERT_TRUE(UserInput::RunUntil([&] { return QApplication::focusWidget() == page->Editor(); }));
    RunCommandLine();
    ASSERT_TRUE(UserInput::RunUntil([&] { return QApplication::activeWindow() == Window().Widget(); }));
    Type(c.program, "");
    // Return in the arguments edit starts the run just as OK does.
    UserInput::PressKey(Window().CmdLineEdit->Widget(), Qt::Key_Return);
    ASSERT_TRUE(UserInput::RunUntil([&] { return !Window().Visible() && !Window().Running(); }, 15000));
    EXPECT_TRUE(UserInput::RunUntil([&] { return QApplication::focusWidget() == page->Editor(); }));
  }
}

// The user turns back to the window while its run waits for the first look and types on: the
// window takes the first look where it stands and keeps every key; none lands in the page.
TEST_F(BuildCommandsTest, TheWindowDoesNotStepAsideWhileTheUserTypesInIt) {
  Form2->Show();
  TRichEdit* page = Form2->ActiveEditor();
  ASSERT_NE(page, nullptr);
  // The page gets text first, so the final check shows that neither " more" nor the later
  // deletions reached it.
  UserInput::TypeText(page->Editor(), "mov eax, 1");
  struct Case {
    const char* name;
    std::function<void(QWidget* edit)> turn;
  };
  const Case cases[] = {
      {"a click into the arguments", [](QWidget*) { UserInput::ClickControl(ExecutableCmdForm->CmdLineEdit); }},
      {"keys into the arguments", [](QWidget* edit) { UserInput::PressKey(edit, Qt::Key_End); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunCommandLine();
    ASSERT_TRUE(UserInput::RunUntil([&] { return QApplication::activeWindow() == Window().Widget(); }));
    // The first look comes after 300 ms, inside the script's one-second sleep, so the user's turn
    // and typing fall between the start and the program's end.
    Window().FirstLookTimer->SetInterval(300);
    Type("/bin/sh", "-c \"echo first; sleep 1\"");
    QWidget* edit = Window().CmdLineEdit->Widget();
    UserInput::PressKey(edit, Qt::Key_Return);
    c.turn(edit);
    UserInput::TypeText(edit, " more");
    // OK comes back within 4 s while the window stays shown. This is the state in which the keys
    // below are sent.
    ASSERT_TRUE(UserInput::RunUntil([&] { return Window().OKButton->Enabled(); }, 4000));
    EXPECT_EQ(Pane(), Lines{"first"});
    EXPECT_TRUE(Window().Visible());
    // The keys typed on go where the keyboard is.
    UserInput::ProcessEvents();
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    // Ctrl+A then Backspace clear whatever widget holds the keyboard. An empty arguments edit and
    // an unchanged page prove that the window kept every key.
    UserInput::PressKey(keyboard, Qt::Key_A, Qt::ControlModifier);
    UserInput::PressKey(keyboard, Qt::Key_Backspace);
    ASSERT_TRUE(UserInput::RunUntil([&] { return !Window().Running(); }, 8000));
    EXPECT_TRUE(Window().Visible());
    EXPECT_EQ(Window().CmdLineEdit->Text(), "");
    EXPECT_EQ(page->Text(), "mov eax, 1");
  }
}

// Both cases fail at the click itself: the pane is read without waiting. The failure line goes
// after the earlier output instead of replacing it, and the capture file is left holding nothing.
TEST_F(BuildCommandsTest, RunWithNothingToStartAppendsTheFailure) {
  AddToPane("earlier output");
  struct Case {
    const char* name;
    const char* program;
  } cases[] = {
      {"empty edits before any build command", ""},
      {"missing program", "./no-such-assembler"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunCommandLine();
    Type(c.program, "");
    UserInput::ClickButton(Window().OKButton);
    EXPECT_EQ(Pane().back(), "Process did not start!");
    EXPECT_EQ(Pane().front(), "earlier output");
    EXPECT_FALSE(Window().Visible());
    EXPECT_EQ(Folder().Get("Tools/out.txt"), "");
  }
}

// Each script prints its text with printf '%s', so the output is exactly c.output with no added
// newline. The text holds no single quote, so the quoting holds. The Make command serves only to
// show the window with capture on before Type sets the program.
TEST_F(BuildCommandsTest, AProgramWithBlanksInItsPathStartsAndItsRtfOutputShowsFormatted) {
  struct Case {
    const char* name;
    const char* program;
    const char* output;
    Lines pane;
  } cases[] = {
      {"blanks in the path", "my tools/say hello", "hello\n", Lines{"hello"}},
      {"RTF output", "rtf", "{\\rtf1 {\\b bold} plain}", Lines{"bold plain"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutWork(c.program, std::string("#!/bin/sh\nprintf '%s' '") + c.output + "'\n");
    // owner_all gives the owner read, write and execute, which the run needs to start the script.
    std::filesystem::permissions(Work(c.program), std::filesystem::perms::owner_all);
    RunBuildCommand(*Form1, BuildCommand::Make);
    Type(c.program, "");
    RunToEnd();
    EXPECT_EQ(Pane(), c.pane);
  }
}

TEST_F(BuildCommandsTest, ACaptureFileGoneBeforeTheLoadIsReportedAndThePaneKeepsItsText) {
  AddToPane("earlier output");
  const AnsiString capture = CaptureFilePath(Form1->DirInfo.InstallDir);
  RunBuildCommand(*Form1, BuildCommand::Make);
  // The started program deletes the very capture file its run writes to. HostPath converts the
  // path and QuoteArgument keeps it one argument.
  Type("/bin/rm", QuoteArgument(HostPath(capture)));
  RunToEnd();
  ASSERT_EQ(m_boxes.Count(), 1);
  // Exactly one message box names the missing file. Unlike the create failure, its text ends with
  // a period.
  EXPECT_EQ(m_boxes.Last().Text, "Cannot open file " + capture + ".");
  EXPECT_EQ(Pane(), Lines{"earlier output"});
  EXPECT_TRUE(Window().OKButton->Enabled()) << "the next run may start";
}

TEST_F(BuildCommandsTest, ACaptureFileThatCannotBeMadeIsReportedAndNothingStarts) {
  // A plain file named Tools keeps the Tools folder, and with it the capture file, from being
  // made.
  Folder().Put("Tools", "a file where the Tools folder belongs");
  RunCommandLine();
  Type("/bin/sh", "-c \"touch started\"");
  UserInput::ClickButton(Window().OKButton);
  EXPECT_FALSE(Window().Running());
  EXPECT_EQ(Pane(), Lines{"Cannot create file " + Form1->DirInfo.InstallDir + "Tools/out.txt"});
  // Waits 200 ms so that a wrongly started shell would have had time to create its marker.
  UserInput::RunUntil([] { return false; }, 200);
  EXPECT_FALSE(std::filesystem::exists(Work("started")));
}

// A first run without settings files leaves the install folder empty: the capture then lies in
// the program folder, not below the file-system root.
TEST_F(BuildCommandsTest, WithoutAnInstallFolderARunCapturesInTheProgramFolder) {
  Form1->DirInfo.InstallDir = "";
  // Asked before anything runs, so a wrong folder is never made.
  ASSERT_EQ(HostPath(Window().CaptureFile()), HostPath(CaptureFilePath(Program(""))));
  RunCommandLine();
  Type("/bin/sh", "-c \"echo captured >&2\"");
  RunToEnd();
  // The file keeps the newline that the pane line drops. The stream captured here is standard
  // error.
  EXPECT_EQ(Folder().Get("Tools/out.txt"), "captured\n");
  EXPECT_EQ(Pane(), Lines{"captured"});
}

TEST_F(BuildCommandsTest, BuildCommandsRefillAShownWindowAndCommandLineKeepsWhatWasTyped) {
  // This compilers.ini has no MakeArgs key, so the Make step reads empty arguments.
  Folder().Put("compilers.ini",
               "[NASM]\r\nCompilePath=/usr/bin/nasm\r\nCompileArgs=-f elf32 a.asm\r\n"
               "LinkPath=/usr/bin/ld\r\nLinkArgs=-o a a.o\r\nMakePath=/usr/bin/make\r\n");
  RunBuildCommand(*Form1, BuildCommand::Link);
  Window().CmdLineEdit->SetText("typed over");
  RunBuildCommand(*Form1, BuildCommand::Compile);
  EXPECT_EQ(Window().ExeNameEdit->Text(), "/usr/bin/nasm");
  EXPECT_EQ(Window().CmdLineEdit->Text(), "-f elf32 a.asm");

  Window().CmdLineEdit->SetText("typed by the user");
  RunCommandLine();
  EXPECT_EQ(Window().CaptureOutput, 0);
  EXPECT_EQ(Window().CmdLineEdit->Text(), "typed by the user");

  Window().Hide();
  RunBuildCommand(*Form1, BuildCommand::Make);
  EXPECT_EQ(Window().ExeNameEdit->Text(), "/usr/bin/make");
  EXPECT_EQ(Window().CmdLineEdit->Text(), "") << "a key the section lacks reads as empty";
  Window().Hide();
  RunCommandLine();
  EXPECT_EQ(Window().ExeNameEdit->Text(), "/usr/bin/make") << "a hidden window shows the last build command";

  // The assembler name picks the section. With no [TASM] section in the file, both edits come out
  // empty.
  Form1->AssemblerInfo.AssemblerName = "TASM";
  RunBuildCommand(*Form1, BuildCommand::Compile);
  EXPECT_EQ(Window().ExeNameEdit->Text(), "");
  EXPECT_EQ(Window().CmdLineEdit->Text(), "");
}

// compilers.ini is found in the install folder however it was typed, and in the program folder
// while none is set; never in the current folder, which here holds a decoy.
TEST_F(BuildCommandsTest, BuildCommandsFindCompilersIniInTheInstallFolderHoweverItIsTyped) {
  Folder().Put("compilers.ini", "[NASM]\r\nCompilePath=/usr/bin/nasm\r\nCompileArgs=-f elf32 a.asm\r\n");
  PutWork("compilers.ini", "[NASM]\r\nCompilePath=decoy\r\n");
  // A second decoy, differing only in case, checks that a case-insensitive lookup still never
  // turns to the current folder.
  PutWork("Compilers.ini", "[NASM]\r\nCompilePath=decoy\r\n");
  const std::string programFolder = Program("");
  struct Case {
    const char* name;
    std::string installDir;
  } cases[] = {
      {"with its trailing separator", programFolder},
      {"without it", programFolder.substr(0, programFolder.size() - 1)},
      {"none set", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form1->DirInfo.InstallDir = c.installDir;
    Window().Hide();
    RunBuildCommand(*Form1, BuildCommand::Compile);
    EXPECT_EQ(Window().ExeNameEdit->Text(), "/usr/bin/nasm");
    EXPECT_EQ(Window().CmdLineEdit->Text(), "-f elf32 a.asm");
  }
}

TEST_F(BuildCommandsTest, ALongRunShowsItsOutputSoFarAndThenAllOfItWhileTheWindowsRun) {
  int ticks = 0;
  // The ticker counts 100 ms ticks on the event loop. Thirty or more over the run show the windows
  // kept running while the program slept.
  TTimer ticker(nullptr);
  ticker.SetInterval(100);
  ticker.OnTimer = [&](TObject*) { ++ticks; };

  RunBuildCommand(*Form1, BuildCommand::Make);
  Type("/bin/sh", "-c \"echo first; sleep 5; echo last\"");
  UserInput::ClickButton(Window().OKButton);
  // OK is disabled at once, so a second run cannot start while this one still owns the window.
  EXPECT_FALSE(Window().OKButton->Enabled()) << "one run at a time";

  // The window steps aside before the five-second sleep ends, while the program still runs and
  // "first" is already in the pane.
  ASSERT_TRUE(UserInput::RunUntil([&] { return !Window().Visible(); }, 4500));
  EXPECT_TRUE(Window().Running());
  EXPECT_EQ(Pane(), Lines{"first"});

  ASSERT_TRUE(UserInput::RunUntil([&] { return !Window().Running(); }, 8000));
  EXPECT_EQ(Pane(), (Lines{"first", "last"}));
  EXPECT_TRUE(Window().OKButton->Enabled());
  EXPECT_GE(ticks, 30);
}

TEST_F(BuildCommandsTest, RunIsFreeOnceTheWindowStepsAsideAndThePaneFollowsTheLatestRun) {
  RunBuildCommand(*Form1, BuildCommand::Make);
  Type("/bin/sh", "-c \"echo first; sleep 4; echo late; touch first.ended\"");
  UserInput::ClickButton(Window().OKButton);
  ASSERT_TRUE(UserInput::RunUntil([&] { return !Window().Visible(); }, 4500));
  EXPECT_TRUE(Window().OKButton->Enabled()) << "the next command may start while the first runs on";
  // The first run's capture file, which the next run replaces.
  std::ifstream firstCapture(HostPath(CaptureFilePath(Form1->DirInfo.InstallDir)), std::ios::binary);

  RunBuildCommand(*Form1, BuildCommand::Make);
  Type("/bin/sh", "-c \"echo second; sleep 2; echo second ended\"");
  UserInput::ClickButton(Window().OKButton);
  EXPECT_FALSE(Window().OKButton->Enabled()) << "until this run's window steps aside";
  // The first run ends while the second still writes: the pane keeps the first's output.
  ASSERT_TRUE(UserInput::RunUntil([&] { return std::filesystem::exists(Work("first.ended")); }, 4000));
  // Gives the first run's end 300 ms to be handled, so the check that follows shows it left the
  // pane to the latest run.
  UserInput::RunUntil([] { return false; }, 300);
  EXPECT_EQ(Pane(), Lines{"first"});
  EXPECT_TRUE(Window().Visible());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(firstCapture), {}), "first\n")
      << "a replaced capture file takes nothing more";

  ASSERT_TRUE(UserInput::RunUntil([&] { return !Window().Running(); }, 8000));
  EXPECT_EQ(Pane(), (Lines{"second", "second ended"}));
  EXPECT_FALSE(Window().Visible());
}

// 10,000,000 bytes of "y\n" lines. The pane keeps kPaneCaptureLines two-byte lines, so the note
// counts 10,000,000 − 2 × kPaneCaptureLines bytes as left out. The count comes to one note line
// plus kPaneCaptureLines lines.
TEST_F(BuildCommandsTest, ARunawayOutputShowsItsLastMegabytesAfterANoteWhereTheWholeIs) {
  RunBuildCommand(*Form1, BuildCommand::Make);
  Type("/bin/sh", "-c \"yes | head -c 10000000\"");
  RunToEnd();
  TRichEditLines& pane = *Form2->MessageEdit->Lines();
  EXPECT_EQ(pane[0], "The first " + std::to_string(10000000 - 2 * kPaneCaptureLines) +
                         " bytes of the output are left out; the whole capture is in " +
                         HostPath(CaptureFilePath(Form1->DirInfo.InstallDir)));
  EXPECT_EQ(pane.Count(), static_cast<int>(1 + kPaneCaptureLines));
  EXPECT_EQ(pane[1], "y");
}

TEST_F(BuildCommandsTest, AProgramWritingPastTheCaptureLimitIsStoppedAndThePaneSaysSo) {
  // 1 << 20 is 1,048,576 bytes, which the stop line reports as 1 MiB.
  Window().CaptureLimit = 1 << 20;
  RunBuildCommand(*Form1, BuildCommand::Make);
  // Far more than the limit, and yet an end of its own, should the limit not hold.
  Type("/bin/sh", "-c \"yes | head -c 1000000000\"");
  RunToEnd();
  TRichEditLines& pane = *Form2->MessageEdit->Lines();
  ASSERT_GE(pane.Count(), 3);
  // The stop line comes first, then the note about left-out bytes, then the kept tail starting at
  // a line.
  EXPECT_EQ(pane[0], "The program was stopped after 1 MiB of output.");
  EXPECT_EQ(pane[1].substr(0, 10), "The first ");
  EXPECT_EQ(pane[2], "y");
  const std::string capture = HostPath(CaptureFilePath(Form1->DirInfo.InstallDir));
  EXPECT_EQ(std::filesystem::file_size(capture), 1u << 20);
  // What the shell left running dies with the pipe; nothing writes into the file any more.
  UserInput::RunUntil([] { return false; }, 200);
  // The size is measured again after 200 ms to show the file stays at the limit once the program
  // has been stopped.
  EXPECT_EQ(std::filesystem::file_size(capture), 1u << 20);
}
