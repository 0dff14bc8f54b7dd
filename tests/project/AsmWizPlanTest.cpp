// The new-project wizard's plan: targets, paths, refusals, command lines and the files it writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScopedCurrentFolder.h"
#include "support/TempFolder.h"
#include "engines/project/AsmWizPlan.h"
#include "engines/project/ProjectIni.h"
#include "rtl/Exception.h"
#include "rtl/TIniFile.h"

namespace {

using Strings = std::vector<AnsiString>;

// Every plan in this file uses NASM; the target defaults to Win32Exe.
AsmWizChoices Choices(const std::string& location, const char* name, AsmWizTarget target = AsmWizTarget::Win32Exe) {
  AsmWizChoices choices;
  choices.Location = location;
  choices.ProjectName = name;
  choices.Assembler = "NASM";
  choices.Target = target;
  return choices;
}

// Each target picks the library block that becomes MainCode.asm, the IsWin32 value (1 for EXE and
// DLL, 0 for console) and MainData.asm's lines.
TEST(AsmWizPlan, TargetsChooseBlockDataLinesAndWin32) {
  struct Case {
    const char* name;
    AsmWizTarget target;
    const char* block;
    int win32;
    Strings dataLines;
  } cases[] = {
      {"Win32 EXE", AsmWizTarget::Win32Exe, "WinAsmSetup", 1, {".data", "INCLUDE WIN32.INC"}},
      {"Win32 DLL", AsmWizTarget::Win32Dll, "DllAsmSetup", 1, {".data", "INCLUDE WIN32.INC"}},
      {"Console", AsmWizTarget::Console, "AsmSetup", 0, {".data"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AsmWizPlan plan(Choices("D:\\Projects\\", "Demo", c.target));
    EXPECT_STREQ(plan.SetupBlockName(), c.block);
    EXPECT_EQ(plan.Win32Target(), c.win32);
    EXPECT_EQ(plan.MainDataLines(), c.dataLines);
  }
}

// A location that already ends in '/' or '\' keeps that one separator, and a location without one
// gets '/'; for example "/home/u/Projects" plus Demo gives "/home/u/Projects/Demo", while the
// files inside are always joined with '/'.
TEST(AsmWizPlan, PathsJoinLocationAndNameWithOneSeparator) {
  struct Case {
    const char* location;
    const char* projectPath;
  } cases[] = {
      {"D:\\Projects\\", "D:\\Projects\\Demo"},
      {"/home/u/Projects", "/home/u/Projects/Demo"},
      {"/home/u/Projects/", "/home/u/Projects/Demo"},
      {"/home/u/Projects\\", "/home/u/Projects\\Demo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    AsmWizPlan plan(Choices(c.location, "Demo"));
    EXPECT_EQ(plan.ProjectPath(), c.projectPath);
    EXPECT_EQ(plan.MainAsmFile(), std::string(c.projectPath) + "/MainCode.asm");
    EXPECT_EQ(plan.ProjectFile(), std::string(c.projectPath) + "/project.ini");
  }
}

// Each case must throw when the plan is built; module paths and the project's own file paths
// become keys such as "/src/a.asm=" in project.ini, so a '=' in a module or location, or a line
// break in the name, could not be read back as one key.
TEST(AsmWizPlan, RefusesNamesThatLeaveTheLocationOrCannotBeListed) {
  struct Case {
    const char* name;
    const char* location;
    const char* projectName;
    Strings modules;
  } cases[] = {
      {"empty name", "/p/", "", {}},
      {"blank name", "/p/", "  ", {}},
      {"slash", "/p/", "a/b", {}},
      {"backslash", "/p/", "..\\x", {}},
      {"dot dot", "/p/", "..", {}},
      {"dot", "/p/", ".", {}},
      {"empty location", "", "Demo", {}},
      {"module with =", "/p/", "Demo", {"/src/a=b.asm"}},
      {"location with =", "/p=q/", "Demo", {}},
      {"name with a line break", "/p/", "Demo\nX", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AsmWizChoices choices = Choices(c.location, c.projectName);
    choices.Modules = c.modules;
    EXPECT_THROW(AsmWizPlan plan(choices), Exception);
  }
}

// m_current is declared before m_inCurrent, so it exists before it becomes the current folder, and
// the previous current folder is restored before m_current is removed.
class AsmWizCreateTest : public ::testing::Test {
protected:
  TempFolder m_dir{"asmwiz"};
  // A project that missed its location would land here, not beside the build.
  TempFolder m_current{"asmwiz_current"};
  ScopedCurrentFolder m_inCurrent{m_current.Path()};
  // The trailing '/' means ProjectPath joins the name with no separator added.
  std::string Location() const { return m_dir.Path().string() + "/"; }
};

// The modules test object names: "/src/a.asm" links as a.o, "/src/lib.v2/b" with no extension as
// b.o since the folder's dot does not count, and "c.x.asm" drops only its last extension to give
// c.x.o.
TEST_F(AsmWizCreateTest, WritesModulesCommandLinesAndProjectIniInItsOrder) {
  m_dir.Put("compilers.ini", "[TASM]\r\nCompile=tasm32 /ml\r\n[NASM]\r\nCompile=nasm -f elf\r\nLink=ld -o demo\r\n");
  AsmWizChoices choices = Choices(Location(), "Demo", AsmWizTarget::Console);
  choices.Modules = {"/src/a.asm", "/src/lib.v2/b", "/src/c.x.asm"};
  AsmWizPlan plan(choices);
  const std::string p = plan.ProjectPath();
  // The given setup lines become MainCode.asm, each ended with CR LF.
  ProjectRecord project = plan.Create(Strings{"start:", "  ret"}, m_dir / "compilers.ini");

  EXPECT_EQ(m_dir.Get("Demo/MainCode.asm"), "start:\r\n  ret\r\n");
  EXPECT_EQ(m_dir.Get("Demo/MainData.asm"), ".data\r\n");
  EXPECT_EQ(m_dir.Get("Demo/UserProc.asm"), "; Add user and system procedures called by the main code here\r\n");
  // The chosen modules come first, in the order given, followed by the three wizard files.
  const Strings modules{"/src/a.asm",        "/src/lib.v2/b",     "/src/c.x.asm",
                        p + "/MainCode.asm", p + "/MainData.asm", p + "/UserProc.asm"};
  EXPECT_EQ(project.AsmModules, modules);
  EXPECT_EQ(project.Win32Target, 0);
  EXPECT_EQ(project.ProjectTitle, "Demo");
  // clang-format off
  EXPECT_EQ(m_dir.Get("Demo/project.ini"),
            "[Settings]\r\nPath=" + p + "\r\nAssembler=NASM\r\n"
            "CompileString=nasm -f elf /src/a.asm /src/lib.v2/b /src/c.x.asm " + p + "/MainCode.asm " + p +
            "/MainData.asm " + p + "/UserProc.asm\r\n"
            "LinkString=ld -o demo a.o b.o c.x.o MainCode.o MainData.o UserProc.o\r\n"
            "Title=Demo\r\nIsWin32=0\r\n"
            "[Main Modules]\r\nMainASM=" + p + "/MainCode.asm\r\nMainDATA=" + p + "/MainData.asm\r\nUserPROC=" + p +
            "/UserProc.asm\r\n"
            "[ASM Modules]\r\n/src/a.asm=\r\n/src/lib.v2/b=\r\n/src/c.x.asm=\r\n" + p + "/MainCode.asm=\r\n" + p +
            "/MainData.asm=\r\n" + p + "/UserProc.asm=\r\n");
  // clang-format on

  // What opening it reads back.
  ProjectRecord opened = ProjectIni::Read(project.ProjectFile, "");
  EXPECT_EQ(opened.AsmModules, modules);
  // EditorModules lists MainCode and UserProc but not MainData.
  EXPECT_EQ(ProjectIni::EditorModules(opened), (Strings{p + "/MainCode.asm", p + "/UserProc.asm"}));
}

// "Typed" has no section in a compilers.ini that does not exist, and no setup block is given, so
// MainCode.asm is not written; the two modules are MainData and UserProc, and IsWin32 is 1 because
// the default target is Win32Exe.
TEST_F(AsmWizCreateTest, WithoutTheSetupBlockOrACompilerSection) {
  AsmWizChoices choices = Choices(Location(), "Demo");
  choices.Assembler = "Typed";
  AsmWizPlan plan(choices);
  ProjectRecord project = plan.Create(std::nullopt, m_dir / "no-compilers.ini");
  EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "Demo" / "MainCode.asm"));
  EXPECT_EQ(project.MainAsmFile, plan.MainAsmFile());  // still named in [Main Modules]
  EXPECT_EQ(project.AsmModules.size(), 2u);
  std::string ini = m_dir.Get("Demo/project.ini");
  EXPECT_NE(
      ini.find("\r\nCompileString=Compiler Not Found! " + plan.MainDataFile() + " " + plan.UserProcFile() + "\r\n"),
      std::string::npos);
  EXPECT_NE(ini.find("\r\nLinkString=Compiler Not Found! MainData.o UserProc.o\r\n"), std::string::npos);
  EXPECT_NE(ini.find("\r\nIsWin32=1\r\n"), std::string::npos);
  EXPECT_NE(ini.find("\r\nMainDATA=" + plan.MainDataFile() + "\r\n"), std::string::npos);
}

// The first run makes MainCode, MainData, UserProc and project.ini, the four files ExistingFiles
// reports before the second; the user's INC and RC modules and RC key survive, while the ASM list
// is replaced and old.asm drops out.
TEST_F(AsmWizCreateTest, ASecondRunReplacesTheWizardsKeysAndKeepsWhatTheUserAdded) {
  AsmWizChoices first = Choices(Location(), "Demo");
  first.Modules = {"/src/old.asm"};
  AsmWizPlan firstPlan(first);
  EXPECT_TRUE(firstPlan.ExistingFiles().empty());
  ProjectRecord opened = firstPlan.Create(Strings{"x"}, m_dir / "none.ini");
  ProjectIni::AddModule(opened, "defs.inc");
  ProjectIni::AddModule(opened, "res.rc");
  TIniFile(firstPlan.ProjectFile()).WriteString("Main Modules", "RC", "res.rc");

  // No setup block this time: the MainCode.asm of the first run is no module of the second.
  AsmWizPlan second(Choices(Location(), "Demo", AsmWizTarget::Console));
  EXPECT_EQ(second.ExistingFiles().size(), 4u);
  second.Create(std::nullopt, m_dir / "none.ini");
  const std::string p = second.ProjectPath();
  ProjectRecord reread = ProjectIni::Read(second.ProjectFile(), "");
  EXPECT_EQ(reread.AsmModules, (Strings{p + "/MainData.asm", p + "/UserProc.asm"}));
  EXPECT_EQ(reread.IncModules, (Strings{"defs.inc"}));
  EXPECT_EQ(reread.RcModules, (Strings{"res.rc"}));
  EXPECT_EQ(reread.RcFile, "res.rc");
  EXPECT_EQ(reread.MainAsmFile, p + "/MainCode.asm");
  TIniFile ini(second.ProjectFile());
  EXPECT_EQ(ini.ReadString("Settings", "IsWin32", ""), "0");
  EXPECT_EQ(ini.ReadString("Settings", "CompileString", ""),
            "Compiler Not Found! " + p + "/MainData.asm " + p + "/UserProc.asm");
}

// "demo" gets a folder of its own and ExistingFiles finds nothing, so the files in "Demo" are left
// untouched.
TEST_F(AsmWizCreateTest, ANameThatDiffersOnlyInLetterCaseIsANewProject) {
  AsmWizPlan(Choices(Location(), "Demo")).Create(Strings{"old"}, m_dir / "none.ini");
  const std::string oldIni = m_dir.Get("Demo/project.ini");

  AsmWizPlan other(Choices(Location(), "demo"));
  EXPECT_TRUE(other.ExistingFiles().empty());
  other.Create(Strings{"new"}, m_dir / "none.ini");
  EXPECT_EQ(m_dir.Get("demo/MainCode.asm"), "new\r\n");
  EXPECT_EQ(m_dir.Get("Demo/MainCode.asm"), "old\r\n");
  EXPECT_EQ(m_dir.Get("Demo/project.ini"), oldIni);
}

// The std::string built with + '\0' keeps a NUL inside the Link value; Create must refuse it with
// the message naming compilers.ini, and the Demo folder must not exist afterwards.
TEST_F(AsmWizCreateTest, ACommandProjectIniCannotHoldIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    std::string section;
    const char* message;
  };
  const Case cases[] = {
      {"NUL in the linker's switches", std::string("Compile=nasm\r\nLink=ld ") + '\0' + "-o\r\n",
       "The \"Link\" value of [NASM] in $ holds a NUL character, which project.ini cannot store."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_dir.Put("compilers.ini", "[NASM]\r\n" + c.section);
    AsmWizPlan plan(Choices(Location(), "Demo"));
    std::string message = c.message;
    message.replace(message.find('$'), 1, m_dir / "compilers.ini");
    try {
      plan.Create(Strings{"x"}, m_dir / "compilers.ini");
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, message);
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "Demo"));
  }
}

// "missing/" does not exist and only the project folder is created, so Create throws EInOutError
// naming ProjectPath and m_dir stays empty.
TEST_F(AsmWizCreateTest, AMissingLocationLeavesEverythingAsItWas) {
  AsmWizPlan plan(Choices(Location() + "missing/", "Demo"));
  try {
    plan.Create(Strings{"x"}, m_dir / "none.ini");
    FAIL() << "no exception";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message, "Cannot create folder " + plan.ProjectPath());
  }
  EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path()));
}

}  // namespace
