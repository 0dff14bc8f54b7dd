// A Win32 EXE project made by the wizard from the shipped libraries, with both palette blocks
// inserted, built with the shipped settings and NASM support files: Run > Compile assembles every
// module as it stands, and linking for Linux lacks nothing but the Win32 functions.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <set>

#include "BuildCommands.h"
#include "ProjectWindowsTest.h"
#include "rtl/HostPath.h"
#include "ui/TEdit.h"
#include "ui/TPageControl.h"
#include "ui/TRadioButton.h"

namespace {

namespace fs = std::filesystem;

const std::string shippedModules = SHIPPED_MODULES_DIR;

struct RunResult {
  int exitCode;
  std::string output;
};

RunResult RunCommand(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
  if (!pipe) return {-1, ""};
  std::string output;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, got);
  int status = ::pclose(pipe.release());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

class WizardProjectBuildTest : public ProjectWindowsTest {
protected:
  void SetUp() override {
    if (RunCommand("command -v nasm && command -v ld").exitCode != 0) GTEST_SKIP() << "nasm or ld is not installed";
    ProjectWindowsTest::SetUp();
    Ship("compilers.ini");
    fs::create_directories(Program("Modules"));
    for (const char* library : {"asmcode.scr", "Dialog.scr"}) {
      fs::copy_file(shippedModules + "/" + library, Program(std::string("Modules/") + library));
    }
  }

  // The module's object file, made by Run > Compile with the shipped arguments, only their file
  // names swapped for the module's own.
  std::string Assemble(const std::string& module) {
    std::string object = HostPath(module) + ".o";
    RunBuildCommand(*Form1, BuildCommand::Compile);
    std::string arguments = ExecutableCmdForm->CmdLineEdit->Text();
    const std::string files = "-o main.o main.asm";
    const auto at = arguments.find(files);
    if (at == std::string::npos) {
      ADD_FAILURE() << arguments;
      return object;
    }
    ExecutableCmdForm->CmdLineEdit->SetText(
        arguments.replace(at, files.size(), "-o " + object + " " + HostPath(module)));
    UserInput::ClickButton(ExecutableCmdForm->OKButton);
    EXPECT_TRUE(UserInput::RunUntil([] { return !ExecutableCmdForm->Running(); }, 15000));
    EXPECT_EQ(Form2->MessageEdit->Lines()->Text(), "") << module;
    return object;
  }
};

TEST_F(WizardProjectBuildTest, AWin32ExeWithBothDialogBlocksAssemblesAndLacksOnlyWin32Functions) {
  AsmWiz->Show();
  AsmWiz->Edit1->SetText("Demo");
  AsmWiz->ComboBox1->SetText("NASM");
  AsmWiz->RadioButton1->SetChecked(true);
  UserInput::ClickButton(AsmWiz->Button2);
  ASSERT_EQ(m_boxes.Count(), 0);
  ASSERT_EQ(Form1->ProjectInfo.ProjectOpen, 1);

  Form1->SpeedButton1Click(nullptr);
  Form1->SpeedButton2Click(nullptr);
  // The code went into the open UserProc.asm page; saving it (File > Save) is the user's part.
  for (int i = 0; i < Form2->EditorPageControl->PageCount(); ++i) {
    if (!Form2->EditorAt(i)->Modified()) continue;
    Form2->EditorPageControl->SetActivePageIndex(i);
    Form2->SaveCommand();
  }
  ASSERT_EQ(m_boxes.Count(), 0);

  const TStringList& modules = *Form1->ProjectInfo.AsmModules;
  ASSERT_EQ(modules.Count(), 3);
  std::string objects;
  for (const AnsiString& module : modules) objects += " " + Quoted(Assemble(module));
  if (HasFailure()) return;

  RunResult link = RunCommand("ld -m elf_i386 -e start -o " + Quoted(Program("Projects/Demo/demo")) + objects);
  std::set<std::string> missing;
  const std::regex undefined("undefined reference to `([^']+)'");
  for (std::sregex_iterator it(link.output.begin(), link.output.end(), undefined), end; it != end; ++it) {
    missing.insert((*it)[1]);
  }
  EXPECT_NE(link.exitCode, 0);
  EXPECT_EQ(missing, (std::set<std::string>{"DeleteDC", "EndDoc", "EndPage", "ExitProcess", "GetModuleHandleA",
                                            "GetOpenFileNameA", "MessageBoxA", "PrintDlgA", "StartDocA", "StartPage",
                                            "TextOutA"}))
      << link.output;
}

}  // namespace
