// The code libraries the program folder ships: their entries, a round trip through the library's
// writer, and the wizard's projects with inserted dialog blocks assembled by NASM.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "support/TempFolder.h"
#include "LibraryFixture.h"
#include "engines/code_window/CodeInsertLibrary.h"
#include "engines/code_window/CodeInsertPlacement.h"
#include "rtl/TStringList.h"

extern char** environ;

namespace {

using Lines = std::vector<AnsiString>;

const std::string modules = SHIPPED_MODULES_DIR;

bool Holds(const Lines& names, const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); }

Lines Names(const char* library, const char* owner) {
  auto document = OpenCodeLibrary(modules + "/" + library, owner);
  return CodeEntryNames(*document);
}

TEST(ShippedLibraries, HoldTheEntriesTheIdeAsksFor) {
  struct Case {
    const char* library;
    const char* owner;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {"opcodes.scr", "386", {"MOV", "ADD", "JMP", "INT", "XOR"}, {"BSWAP", "CPUID"}},
      {"opcodes.scr", "486", {"MOV", "BSWAP", "CMPXCHG", "XADD"}, {"CPUID", "RDTSC"}},
      {"opcodes.scr", "586", {"MOV", "BSWAP", "CPUID", "RDTSC", "CMPXCHG8B"}, {}},
      {"Dialog.scr", "Win32", {"FileOpenDialog", "PrintDialog", "FileSaveDialog"}, {}},
      {"asmcode.scr", "AsmCode", {"WinAsmSetup", "DllAsmSetup", "AsmSetup"}, {}},
      {"opcodes.scr", "Win32", {}, {"MOV"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.library) + " " + c.owner);
    Lines names = Names(c.library, c.owner);
    for (const char* name : c.present) EXPECT_TRUE(Holds(names, name)) << name;
    for (const char* name : c.absent) EXPECT_FALSE(Holds(names, name)) << name;
  }
}

TEST(ShippedLibraries, EveryOpcodeOfAnEarlierCpuIsListedForTheLaterOnesWithItsCode) {
  Lines i386 = Names("opcodes.scr", "386");
  Lines i486 = Names("opcodes.scr", "486");
  Lines i586 = Names("opcodes.scr", "586");
  EXPECT_GT(i386.size(), 60u);
  EXPECT_TRUE(std::all_of(i386.begin(), i386.end(), [&](const AnsiString& n) { return Holds(i486, n.c_str()); }));
  EXPECT_TRUE(std::all_of(i486.begin(), i486.end(), [&](const AnsiString& n) { return Holds(i586, n.c_str()); }));
  auto library = OpenCodeLibrary(modules + "/opcodes.scr", "586");
  for (const AnsiString& name : i586) {
    SCOPED_TRACE(name);
    TCodeElement* entry = library->Block(const_cast<char*>(name.c_str()));
    ASSERT_NE(entry, nullptr);
    EXPECT_GT(entry->numLines(), 0u);
    EXPECT_GT(entry->descLines(), 0u);
  }
}

// The opcode list shows every entry of a section, repeated names included, and a repeated name
// inserts the code of its first entry: the shipped library keeps each instruction's forms in
// one entry, so every item of the list stands for code of its own.
TEST(ShippedLibraries, EveryOpcodeIsListedOnce) {
  for (const char* cpu : {"386", "486", "586"}) {
    SCOPED_TRACE(cpu);
    Lines names = Names("opcodes.scr", cpu);
    Lines sorted = names;
    std::sort(sorted.begin(), sorted.end());
    auto repeated = std::adjacent_find(sorted.begin(), sorted.end());
    EXPECT_EQ(repeated, sorted.end()) << *repeated;
  }
  auto library = OpenCodeLibrary(modules + "/opcodes.scr", "386");
  EXPECT_EQ(CodeLinesOfEntry(*library, "MOV"),
            (Lines{"mov     eax, ebx        ; register to register", "mov     eax, [value]    ; memory to register",
                   "mov     [result], eax   ; register to memory"}));
}

TEST(ShippedLibraries, DialogBlocksCarryDataAndCodeLines) {
  auto library = OpenCodeLibrary(modules + "/Dialog.scr", "Win32");
  for (const char* name : {"FileOpenDialog", "PrintDialog"}) {
    SCOPED_TRACE(name);
    TCodeElement* entry = library->Block(const_cast<char*>(name));
    ASSERT_NE(entry, nullptr);
    EXPECT_GT(entry->dataLines(), 3u);
    EXPECT_GT(entry->numLines(), 5u);
  }
}

TEST(ShippedLibraries, RoundTripThroughTheLibrarysWriter) {
  TempFolder folder("shipped_round_trip");
  for (const char* library : {"opcodes.scr", "Dialog.scr", "asmcode.scr"}) {
    SCOPED_TRACE(library);
    std::string shipped = LibraryText(modules + "/" + library);
    ASSERT_GT(shipped.size(), 100u);
    {
      std::string path = modules + "/" + library;
      char everyOwner[] = "";
      TSourceCode document(path.data(), everyOwner);
      std::string copy = folder / library;
      document.OutputSCR(copy.data());
    }
    EXPECT_EQ(LibraryText(folder / library), shipped);
  }
}

// How a started program went: the error of a start that failed (ENOEXEC where the kernel does not
// run the program's kind), or the exit code it ended with.
struct ProgramRun {
  int startError = 0;
  int exitCode = -1;
};

// Starts the program itself, no shell between, with its standard output written to a file, so a
// start that the kernel refuses is told apart from a program that ran and failed.
ProgramRun RunKeepingOutput(const std::string& program, const std::string& outputPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  ProgramRun run;
  run.startError = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (run.startError != 0) return run;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Assembling the wizard's projects needs NASM, which the shipped toolchain provides.
class WizardProjectAssembly : public ::testing::Test {
protected:
  void SetUp() override {
    if (std::system("command -v nasm >/dev/null 2>&1") != 0) GTEST_SKIP() << "nasm is not installed";
  }

  // For the tools' runs only: their output goes nowhere. A program whose output is checked runs
  // through RunKeepingOutput.
  static int RunQuietly(const std::string& command) {
    int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Assemble(const std::string& module) const {
    return RunQuietly("nasm -f elf32 -I '" + modules + "/Include/' -p nasmcompat.inc -o '" + module + ".o' '" + module +
                      "'");
  }
  void Save(const std::string& name, const Lines& lines) const {
    TStringList list;
    for (const AnsiString& line : lines) list.Add(line);
    list.SaveToFile(m_folder / name);
  }
  static Lines SetupBlock(const char* name) {
    auto library = OpenCodeLibrary(modules + "/asmcode.scr", "AsmCode");
    return CodeLinesOfEntry(*library, name);
  }

  TempFolder m_folder{"wizard_assembly"};
};

TEST_F(WizardProjectAssembly, EachTargetWithBothDialogBlocksAssembles) {
  struct Case {
    const char* block;
    Lines mainData;
  };
  const Case cases[] = {
      {"WinAsmSetup", {".data", "INCLUDE WIN32.INC"}},
      {"DllAsmSetup", {".data", "INCLUDE WIN32.INC"}},
      {"AsmSetup", {".data"}},
  };
  auto dialogs = OpenCodeLibrary(modules + "/Dialog.scr", "Win32");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    Lines mainCode = SetupBlock(c.block);
    ASSERT_FALSE(mainCode.empty());
    Lines mainData = c.mainData;
    Lines userProc{"; Add user and system procedures called by the main code here"};
    // Inserted into the project: data into the global data, code at the end of UserProc.asm.
    for (const char* name : {"FileOpenDialog", "PrintDialog"}) {
      TCodeElement* entry = dialogs->Block(const_cast<char*>(name));
      ASSERT_NE(entry, nullptr);
      for (const AnsiString& line : DataLinesOf(*entry)) mainData.push_back(line);
      for (const AnsiString& line : CodeLinesOf(*entry)) userProc.push_back(line);
    }
    Save("MainCode.asm", mainCode);
    Save("MainData.asm", mainData);
    Save("UserProc.asm", userProc);
    for (const char* module : {"MainCode.asm", "MainData.asm", "UserProc.asm"}) {
      EXPECT_EQ(Assemble(m_folder / module), 0) << module;
    }
  }
}

TEST_F(WizardProjectAssembly, ABlockPlacedIntoAPageAssembles) {
  auto dialogs = OpenCodeLibrary(modules + "/Dialog.scr", "Win32");
  TCodeElement* entry = dialogs->Block(const_cast<char*>("FileOpenDialog"));
  ASSERT_NE(entry, nullptr);
  Lines page{"; a page of its own", "INCLUDE WIN32.INC", ".code", "global start", "start:", "        ret"};
  Save("Page.asm", ApplyCodeBlockEdits(page, PlanCodeBlock(page, DataLinesOf(*entry), CodeLinesOf(*entry))));
  EXPECT_EQ(Assemble(m_folder / "Page.asm"), 0);
}

TEST_F(WizardProjectAssembly, TheConsoleProjectLinksAndRuns) {
  if (RunQuietly("command -v ld") != 0) GTEST_SKIP() << "ld is not installed";
  Save("MainCode.asm", SetupBlock("AsmSetup"));
  Save("MainData.asm", {".data"});
  Save("UserProc.asm", {"; Add user and system procedures called by the main code here"});
  for (const char* module : {"MainCode.asm", "MainData.asm", "UserProc.asm"}) {
    ASSERT_EQ(Assemble(m_folder / module), 0) << module;
  }
  std::string program = m_folder / "console";
  ASSERT_EQ(RunQuietly("ld -m elf_i386 -o '" + program + "' '" + (m_folder / "MainCode.asm.o") + "' '" +
                       (m_folder / "MainData.asm.o") + "' '" + (m_folder / "UserProc.asm.o") + "'"),
            0);
  const ProgramRun run = RunKeepingOutput(program, m_folder / "out.txt");
  if (run.startError == ENOEXEC) GTEST_SKIP() << "this kernel does not run 32-bit programs (exec format error)";
  ASSERT_EQ(run.startError, 0) << std::strerror(run.startError);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(m_folder.Get("out.txt"), "Hello from Orrery+!\n");
}

// The console program's run above is checked through its standard output, which every kernel
// that runs it must show; a 64-bit program saying the same, run the same way, proves the output
// is kept also where the 32-bit one cannot start.
TEST_F(WizardProjectAssembly, AProgramStartedLikeTheConsoleProjectKeepsItsOutput) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "the stand-in is a program for x86-64";
#endif
  if (RunQuietly("command -v ld") != 0) GTEST_SKIP() << "ld is not installed";
  Save("Hello64.asm",
       {"section .data", "message db 'Hello from Orrery+!', 10", "section .text", "global _start",
        "_start:", "        mov eax, 1", "        mov edi, 1", "        lea rsi, [rel message]", "        mov edx, 20",
        "        syscall", "        mov eax, 60", "        xor edi, edi", "        syscall"});
  ASSERT_EQ(RunQuietly("nasm -f elf64 -o '" + (m_folder / "Hello64.o") + "' '" + (m_folder / "Hello64.asm") + "'"), 0);
  std::string program = m_folder / "hello64";
  ASSERT_EQ(RunQuietly("ld -m elf_x86_64 -o '" + program + "' '" + (m_folder / "Hello64.o") + "'"), 0);
  const ProgramRun run = RunKeepingOutput(program, m_folder / "out.txt");
  ASSERT_EQ(run.startError, 0) << std::strerror(run.startError);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(m_folder.Get("out.txt"), "Hello from Orrery+!\n");
}

}  // namespace
