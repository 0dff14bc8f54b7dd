// The Tools and Help menus' outside programs on the real main window: what each command opens
// (recorded), the Debug and Disassemble submenus filled from the application INI, and the dump
// commands with a fake and with the shipped dump tool.
#include "BuildCommandsFixture.h"
#include "OutsideTools.h"
#include "engines/build_commands/DumpCommands.h"
#include "rtl/ScopeExit.h"
#include "ui/TMenuItem.h"

#include <cstdlib>
#include <functional>

namespace {

// One call the shell starter received: the program or file, its parameter string and its working
// folder. The defaulted == lets EXPECT_EQ compare whole lists of calls.
struct OpenCall {
  AnsiString file;
  AnsiString parameters;
  AnsiString folder;
  bool operator==(const OpenCall&) const = default;
};

// Lets gtest print a failed list of calls readably. An empty field shows as nothing between two
// bars.
std::ostream& operator<<(std::ostream& out, const OpenCall& call) {
  return out << "{" << call.file << " | " << call.parameters << " | " << call.folder << "}";
}

class OutsideToolsTest : public BuildCommandsFixture {
protected:
  // Each test starts with a recorder in place of the real shell starter, so nothing outside opens
  // unless a test swaps it back. SetShellStarter hands back the starter it replaces, which is kept
  // for TearDown.
  void SetUp() override {
    BuildCommandsFixture::SetUp();
    m_previous =
        SetShellStarter([this](const AnsiString& file, const AnsiString& parameters, const AnsiString& folder) {
          m_opened.push_back({file, parameters, folder});
          return ShellStarted{};
        });
  }
  // The earlier starter is put back before the fixture's own teardown, in the reverse order of
  // SetUp.
  void TearDown() override {
    SetShellStarter(m_previous);
    BuildCommandsFixture::TearDown();
  }

  // The dump submenu is filled only while it has no items, so repeated calls add nothing twice.
  // The item is then looked up by its caption.
  TMenuItem* DumpItem(const char* caption) {
    if (Form1->Tools_Dumpbin_->Count() == 0) AddDumpMenuItems(*Form1, *Form1->Tools_Dumpbin_);
    return Form1->Tools_Dumpbin_->Find(caption);
  }

  // Chooses the dump command with `file` picked in the open dialog; waits until it is done.
  void Dump(const char* caption, const AnsiString& file) {
    // The answer must be queued before the click, because the click is what asks for the file.
    FileDialogAnswers files;
    files.Choose(file);
    DumpItem(caption)->Click();
    // Checked right after Click: the dump runs without blocking the caller, and the disabled
    // submenu keeps a second dump from starting.
    EXPECT_FALSE(Form1->Tools_Dumpbin_->Enabled()) << "one dump at a time";
    // The dump is done once the recorder sees the report opened. ASSERT, because the checks that
    // follow need that call.
    ASSERT_TRUE(UserInput::RunUntil([&] { return !m_opened.empty(); }, 15000));
    EXPECT_TRUE(Form1->Tools_Dumpbin_->Enabled());
  }

  // The report's path, derived from the dump folder under the install folder; it is the parameter
  // the text editor gets.
  AnsiString Report() const { return DumpOutputFile(DumpFolder(Form1->DirInfo.InstallDir)); }

  // Every call the recorder got, in order. Tests compare it whole, so unexpected extra starts fail
  // them.
  std::vector<OpenCall> m_opened;

private:
  ShellStarter m_previous;
};

using Calls = std::vector<OpenCall>;

}  // namespace

TEST_F(OutsideToolsTest, ToolsAndHelpFilesOpenTheirPathsWithoutParameters) {
  auto& paths = Form1->ToolPaths;
  // Filled by position in the brace list. As the expected calls show, the second path goes to the
  // text editor and the fifth to the hex editor.
  paths = {"/t/calc", "/t/edit", "/t/res", "/t/dump", "/t/hex", "/t/browse"};
  // Ends in a backslash. Help paths are this string with "Docs/name.hlp" joined as it stands,
  // giving "D:\\IDE\\Docs/ascii.hlp".
  Form1->DirInfo.InstallDir = "D:\\IDE\\";
  for (OutsideTool tool : {OutsideTool::Calculator, OutsideTool::HexEditor, OutsideTool::TextEditor,
                           OutsideTool::ResourceEditor, OutsideTool::ProcedureBrowser})
    StartOutsideTool(*Form1, tool);
  for (HelpFile file : {HelpFile::AsciiTable, HelpFile::Opcodes, HelpFile::Win32Api}) OpenHelpFile(*Form1, file);
  // Each start passes empty parameters and an empty folder, and calls are recorded in call order,
  // not in ToolPaths order.
  EXPECT_EQ(m_opened, (Calls{{"/t/calc", "", ""},
                             {"/t/hex", "", ""},
                             {"/t/edit", "", ""},
                             {"/t/res", "", ""},
                             {"/t/browse", "", ""},
                             {"D:\\IDE\\Docs/ascii.hlp", "", ""},
                             {"D:\\IDE\\Docs/opcodes.hlp", "", ""},
                             {"D:\\IDE\\Docs/win32api.hlp", "", ""}}));
}

TEST_F(OutsideToolsTest, SubmenusShowTheKeysWithValuesByPositionAndStartTheirPrograms) {
  Folder().Put("Orreryide.INI",
               "[External Tools Debuggers]\r\nFirst=\r\nSecond=/usr/bin/gdb\r\nThird=/usr/bin/ddd\r\n"
               "[External Tools Disassemblers]\r\nA=/a\r\nB=/b\r\nC=/c\r\nD=/d\r\nE=/e\r\nF=/f\r\nG=/g\r\n");
  EXPECT_EQ(FillToolMenus(*Form1->Tools_Debug_, *Form1->Tools_Disassemble_, AppIni()), 1);

  TMenuItem& debug = *Form1->Tools_Debug_;
  // Keys fill items by their position in the section, not packed together. First has no value, so
  // item 0 stays hidden, disabled and without a caption, while Second lands on item 1.
  EXPECT_FALSE(debug[0]->Visible());
  EXPECT_FALSE(debug[0]->Enabled());
  EXPECT_EQ(debug[0]->Caption(), "");
  for (int i : {1, 2}) {
    EXPECT_TRUE(debug[i]->Visible());
    EXPECT_TRUE(debug[i]->Enabled());
  }
  EXPECT_EQ(debug[1]->Caption(), "Second");
  EXPECT_EQ(debug[2]->Caption(), "Third");
  // Only three keys, so item 3 keeps its hidden state.
  EXPECT_FALSE(debug[3]->Visible());
  TMenuItem& disassemble = *Form1->Tools_Disassemble_;
  // Seven disassembler keys, but only five items get captions. Each caption is one letter; for
  // example, i = 2 gives "C".
  for (int i = 0; i < 5; ++i) EXPECT_EQ(disassemble[i]->Caption(), AnsiString(1, char('A' + i)));

  // Item 1, captioned Second, starts that key's value /usr/bin/gdb with no parameters.
  RunToolOfItem(AppIni(), "External Tools Debuggers", debug[1]);
  EXPECT_EQ(m_opened, (Calls{{"/usr/bin/gdb", "", ""}}));

  // The INI is read at the click: an emptied value starts nothing, and the item stays.
  Folder().Put("Orreryide.INI", "[External Tools Debuggers]\r\nFirst=\r\nSecond=\r\nThird=/usr/bin/ddd\r\n");
  RunToolOfItem(AppIni(), "External Tools Debuggers", debug[1]);
  // A sender that is not a menu item starts nothing either: the count stays 1.
  RunToolOfItem(AppIni(), "External Tools Debuggers", Form1);
  EXPECT_EQ(m_opened.size(), 1u);
  // Refilling after Second lost its value leaves item 1 visible and still captioned. An empty
  // value leaves its item alone rather than hiding it.
  FillToolMenus(*Form1->Tools_Debug_, *Form1->Tools_Disassemble_, AppIni());
  EXPECT_TRUE(debug[1]->Visible());
  EXPECT_EQ(debug[1]->Caption(), "Second");
}

TEST_F(OutsideToolsTest, ADumpRunsTheToolInTheDumpFolderWithTheFileAsOneArgumentThenOpensTheReport) {
  // The 0.3-second sleep keeps the dump running while Dump checks that the submenu is disabled.
  // The script then writes its working folder and each argument, one per line, into dump_out.txt.
  Folder().Put("Tools/Dump/fake-dump", "#!/bin/sh\nsleep 0.3\n{ pwd; printf '%s\\n' \"$@\"; } > dump_out.txt\n");
  // owner_all makes the script executable; without it the start would fail.
  std::filesystem::permissions(Program("Tools/Dump/fake-dump"), std::filesystem::perms::owner_all);
  // A stale report beforehand; the expected content shows it replaced by the fresh output.
  Folder().Put("Tools/Dump/dump_out.txt", "stale report");
  Form1->ToolPaths.DumpPath = Program("Tools/Dump/fake-dump");
  Form1->ToolPaths.TextEditorPath = "/usr/bin/editor";
  // "my objects" holds a space. The expected report shows the whole path arriving as one argument.
  PutWork("my objects/a.o", "");

  Dump("Headers", Work("my objects/a.o"));
  EXPECT_EQ(m_opened, (Calls{{"/usr/bin/editor", Report(), ""}}));
  // The lines in order are: the working folder (the dump folder), the /HEADERS switch that the
  // "Headers" caption maps to, the output switch, then the picked file.
  EXPECT_EQ(Folder().Get("Tools/Dump/dump_out.txt"),
            Program("Tools/Dump") + "\n/HEADERS\n/OUT:dump_out.txt\n" + Work("my objects/a.o") + "\n");
}

TEST_F(OutsideToolsTest, ACancelledDumpOrAMissingDumpToolStartsNothingAndOnlyTheMissingToolIsReported) {
  Folder().Put("Tools/Dump/fake-dump", "#!/bin/sh\necho ran > ran.txt\n");
  std::filesystem::permissions(Program("Tools/Dump/fake-dump"), std::filesystem::perms::owner_all);
  PutWork("a.o", "");
  struct Case {
    const char* name;
    const char* dumpTool;
    bool pickFile;
    const char* report;  // what is left of the earlier report
    const char* said;    // in the message pane
  } cases[] = {
      {"cancelled", "Tools/Dump/fake-dump", false, "earlier report", nullptr},
      {"missing dump tool", "Tools/Dump/no-such-dump", true, nullptr, ": No such file or directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<AnsiString> pane = Pane();
    // Refreshed for every case. A cancel keeps it, but a missing tool must see it deleted, so no
    // old report looks like a new one.
    Folder().Put("Tools/Dump/dump_out.txt", "earlier report");
    Form1->ToolPaths.DumpPath = Program(c.dumpTool);
    FileDialogAnswers files;
    if (c.pickFile)
      files.Choose(Work("a.o"));
    else
      files.Cancel();
    DumpItem("All")->Click();
    // The condition is never true, so this just runs the event loop for the whole 300 to let any
    // dump that did start finish.
    UserInput::RunUntil([] { return false; }, 300);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(m_boxes.Count(), 0);
    // ran.txt is absent only if the fake tool never ran, not even in the cancelled case.
    EXPECT_FALSE(Exists("Tools/Dump/ran.txt"));
    if (c.report)
      EXPECT_EQ(Folder().Get("Tools/Dump/dump_out.txt"), c.report);
    else
      EXPECT_FALSE(Exists("Tools/Dump/dump_out.txt")) << "no stale report is left to look current";
    EXPECT_TRUE(Form1->Tools_Dumpbin_->Enabled()) << "the next dump may start";
    std::vector<AnsiString> said = pane;
    // Only the missing tool adds a pane line, naming the tool's full path; a cancel adds nothing.
    if (c.said) said.push_back("Could not open " + Program(c.dumpTool) + c.said);
    EXPECT_EQ(Pane(), said);
  }
}

// Real starts: what cannot be started, or ends with a failure at once, is named in the message
// pane (shown for it); what starts and ends well says nothing.
TEST_F(OutsideToolsTest, AProgramThatCannotOpenItsFileIsNamedInTheMessagePane) {
  // Returns the SetUp recorder and lets real starts happen; the ScopeExit below puts the recorder
  // back.
  ShellStarter recorder = SetShellStarter(nullptr);
  // Found first on PATH. It exits 3 at once and so stands for an opener with no handler.
  Folder().Put("bin/xdg-open", "#!/bin/sh\nexit 3\n");
  // This program exits 2 after 0.2 seconds, and the expected message still says "ended at once",
  // so that window is longer than 0.2 seconds.
  Folder().Put("bin/fails", "#!/bin/sh\nsleep 0.2\nexit 2\n");
  Folder().Put("bin/works", "#!/bin/sh\nexit 0\n");
  for (const char* name : {"bin/xdg-open", "bin/fails", "bin/works"})
    std::filesystem::permissions(Program(name), std::filesystem::perms::owner_all);
  // getenv returns null when PATH is unset; the saved value is then empty.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (Program("bin") + ":" + oldPath).c_str(), 1);
  // Restores PATH and the recorder even when a failed assertion ends the test early.
  ScopeExit restore([&] {
    ::setenv("PATH", oldPath.c_str(), 1);
    SetShellStarter(recorder);
  });
  Folder().Put("Tools/Dump/fake-dump", "#!/bin/sh\necho report > dump_out.txt\n");
  std::filesystem::permissions(Program("Tools/Dump/fake-dump"), std::filesystem::perms::owner_all);
  Form1->ToolPaths.DumpPath = Program("Tools/Dump/fake-dump");
  PutWork("main.o", "");
  // No Docs/ascii.hlp is put under this folder, so the help case reports a missing file.
  Form1->DirInfo.InstallDir = Program("");
  const AnsiString help = Program("Docs/ascii.hlp");
  const AnsiString xdgOpen = Program("bin/xdg-open");

  struct Case {
    const char* name;
    std::function<void()> command;
    AnsiString said;  // empty: nothing
  };
  const Case cases[] = {
      {"missing tool",
       [] {
         Form1->ToolPaths.CalculatorPath = "/no/such/calc";
         StartOutsideTool(*Form1, OutsideTool::Calculator);
       },
       "Could not open /no/such/calc: No such file or directory."},
      {"tool not set",
       [] {
         // An empty path gets its own message, naming the tool and where to set it, instead of a
         // file error.
         Form1->ToolPaths.HexEditorPath = "";
         StartOutsideTool(*Form1, OutsideTool::HexEditor);
       },
       "Could not open the hex editor: no program is set for it (Tools > Configure Tools)."},
      {"missing help file", [] { OpenHelpFile(*Form1, HelpFile::AsciiTable); },
       "Could not open " + help + ": No such file or directory."},
      {"tool that fails at once",
       [] {
         // A bare name is resolved through PATH. The message gives the name as set and then the
         // resolved path.
         Form1->ToolPaths.BrowserPath = "fails";
         StartOutsideTool(*Form1, OutsideTool::ProcedureBrowser);
       },
       "Could not open fails: " + Program("bin/fails") + " ended at once with exit code 2."},
      {"report whose opener has no handler",
       [this] {
         Form1->ToolPaths.TextEditorPath = "xdg-open";
         FileDialogAnswers files;
         files.Choose(Work("main.o"));
         DumpItem(".text")->Click();
       },
       "Could not open " + Report() + " with xdg-open: " + xdgOpen + " ended at once with exit code 3."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hidden first, so the Visible check at the end proves that this case's failure showed the
    // pane again.
    Form2->HideMessagePane();
    const std::vector<AnsiString> pane = Pane();
    // A program that starts and ends well, beside it, is not reported.
    Form1->ToolPaths.TextEditorPath = "works";
    StartOutsideTool(*Form1, OutsideTool::TextEditor);
    c.command();
    std::vector<AnsiString> said = pane;
    said.push_back(c.said);
    // Failures reach the pane only after the program ends, so the test waits for the pane to grow.
    EXPECT_TRUE(UserInput::RunUntil([&] { return Pane().size() > pane.size(); }, 15000));
    EXPECT_EQ(Pane(), said);
    EXPECT_TRUE(Form2->MessageEdit->Visible());
  }
  // Over all cases, failures went only to the pane, never to a message box.
  EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(OutsideToolsTest, TheShippedDumpToolReportsOnARealObjectFile) {
  std::filesystem::create_directories(Program("Tools/Dump"));
  Ship("Tools/Dump/Dumpbin.exe");
  std::filesystem::permissions(Program("Tools/Dump/Dumpbin.exe"), std::filesystem::perms::owner_all);
  // No path is set here: the default already points at the tool copied into the install folder.
  EXPECT_EQ(Form1->ToolPaths.DumpPath, Form1->DirInfo.InstallDir + "Tools/Dump/Dumpbin.exe")
      << "the shipped tool lies where the default path points";
  PutWork("prog.asm", "section .text\nglobal _start\n_start:\n    ret\n");
  // Builds a 32-bit ELF object to dump. Paths are single-quoted for the shell, and the test stops
  // if nasm fails.
  ASSERT_EQ(std::system(("/usr/bin/nasm -f elf32 -o '" + Work("prog.o") + "' '" + Work("prog.asm") + "'").c_str()), 0);

  struct Case {
    const char* caption;
    const char* expected;
  } cases[] = {
      {"Headers", "file format elf32-i386"},
      {"Disassembly", "<_start>:"},
      {"Symbols", "SYMBOL TABLE:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Cleared because Dump waits for m_opened to be non-empty; the previous case's call would
    // otherwise end the wait at once.
    m_opened.clear();
    Dump(c.caption, Work("prog.o"));
    const std::string report = Folder().Get("Tools/Dump/dump_out.txt");
    // Each caption is checked for one marker of its kind of output, and the whole report is
    // printed on failure.
    EXPECT_NE(report.find(c.expected), std::string::npos) << report;
  }
}
