// The settings behind the configuration dialogs: an assembler's seventeen keys and the hand-kept
// "MakeArgs", the debugger and disassembler entries' rows, limit and the fields that can be stored.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engines/config_dialogs/CompilerSettings.h"
#include "engines/config_dialogs/ToolConfigEntries.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

// Each test gets its own temporary folder, and Path joins a file name onto it.
class ConfigEnginesTest : public ::testing::Test {
protected:
  TempFolder m_folder{"config_engines"};
  AnsiString Path(const char* name) const { return m_folder / name; }
};

}  // namespace

// WriteCompilerSettings writes all seventeen keys in one fixed order. Name comes from the section
// argument, and Compile and Link are each the path and the arguments joined by one blank.
TEST_F(ConfigEnginesTest, ANewSectionGetsAllSeventeenKeysInOrderWithEmptyCommandsAsOneBlank) {
  TIniFile compilers(Path("compilers.ini"));
  CompilerSettings settings;
  settings.CompilePath = "/usr/bin/nasm";
  settings.CompileArgs = "-f elf32 main.asm";
  settings.MakePath = "/usr/bin/make";
  settings.LinkerNoLib = "-nostdlib";
  WriteCompilerSettings(compilers, "NASM", settings);
  EXPECT_EQ(m_folder.Get("compilers.ini"),
            "[NASM]\r\nCompilePath=/usr/bin/nasm\r\nCompileArgs=-f elf32 main.asm\r\n"
            "Compile=/usr/bin/nasm -f elf32 main.asm\r\nLinkPath=\r\nLinkArgs=\r\nLink= \r\nResourceCompiler=\r\n"
            "MakePath=/usr/bin/make\r\nName=NASM\r\nCompilerDebug=\r\nCompilerError=\r\nCompilerInclude=\r\n"
            "CompilerLineNum=\r\nLinkerDebug=\r\nLinkerError=\r\nLinkerLib=\r\nLinkerNoLib=-nostdlib\r\n");
  // Reading under "nasm" finds the NASM section, so section lookup ignores case, and the values
  // read back equal the values written.
  EXPECT_EQ(ReadCompilerSettings(compilers, "nasm"), settings);
  // A missing section reads as default-constructed settings.
  EXPECT_EQ(ReadCompilerSettings(compilers, "TASM"), CompilerSettings{});
}

TEST_F(ConfigEnginesTest, SavingASectionKeepsItsHandKeptMakeArgsAndTheOtherSections) {
  m_folder.Put("compilers.ini",
               "[NASM]\r\nMakePath=make\r\nMakeArgs=-f Makefile.lin\r\n[FASM]\r\nCompilePath=fasm\r\n");
  TIniFile compilers(Path("compilers.ini"));
  CompilerSettings settings;
  // Writing twice shows that the second rewrite also keeps the existing MakeArgs.
  for (const char* make : {"/usr/bin/make", "/usr/bin/gmake"}) {
    settings.MakePath = make;
    WriteCompilerSettings(compilers, "NASM", settings);
  }
  EXPECT_EQ(compilers.ReadString("NASM", "MakeArgs", "?"), "-f Makefile.lin");
  EXPECT_EQ(compilers.ReadString("NASM", "MakePath", ""), "/usr/bin/gmake");
  EXPECT_EQ(compilers.ReadString("FASM", "CompilePath", ""), "fasm");
  TStringList keys;
  compilers.ReadSection("NASM", &keys);
  // The seventeen written keys plus the kept MakeArgs make eighteen.
  EXPECT_EQ(keys.Count(), 18);
  // MakePath stays at index 0 and MakeArgs at index 1: existing keys keep their places, and keys
  // that were missing are added after them.
  EXPECT_EQ(keys[1], "MakeArgs") << "written keys stay where they stood";
}

// A value that starts and ends with a quote is stored inside one more pair of double quotes, so
// reading strips only that outer pair. A value quoted at one end only is stored bare.
TEST_F(ConfigEnginesTest, QuotedSwitchesAndCommandsReadBackAsTyped) {
  struct Case {
    const char* name;
    const char* arguments;
    const char* storedLine;
  } cases[] = {
      {"quotes at both ends", "\"my prog.asm\" -o \"my prog.o\"",
       "CompileArgs=\"\"my prog.asm\" -o \"my prog.o\"\"\r\n"},
      {"single quotes at both ends", "'a.asm' -o 'a.o'", "CompileArgs=\"'a.asm' -o 'a.o'\"\r\n"},
      {"one quoted argument", "\"a b.asm\"", "CompileArgs=\"\"a b.asm\"\"\r\n"},
      {"quote at one end only", "-o x.o \"a b.asm\"", "CompileArgs=-o x.o \"a b.asm\"\r\n"},
      {"plain", "-f elf32 main.asm", "CompileArgs=-f elf32 main.asm\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty file, so the stored line is searched in that case's output
    // alone.
    m_folder.Put("compilers.ini", "");
    TIniFile compilers(Path("compilers.ini"));
    // Moved in rather than assigned from literals: GCC 12 at -O3 misreads assigning a short
    // literal as a read of the string's uninitialised buffer.
    CompilerSettings settings;
    settings.CompilePath = AnsiString("nasm");
    settings.LinkPath = AnsiString("ld");
    settings.CompileArgs = c.arguments;
    settings.LinkArgs = c.arguments;
    settings.CompilerInclude = c.arguments;
    WriteCompilerSettings(compilers, "NASM", settings);
    EXPECT_EQ(ReadCompilerSettings(compilers, "NASM"), settings);
    // The joined command also reads back with its quotes, for example nasm "a b.asm" for the
    // one-quoted-argument case.
    EXPECT_EQ(compilers.ReadString("NASM", "Compile", ""), AnsiString("nasm ") + c.arguments);
    EXPECT_EQ(compilers.ReadString("NASM", "Link", ""), AnsiString("ld ") + c.arguments);
    EXPECT_NE(m_folder.Get("compilers.ini").find(c.storedLine), std::string::npos) << m_folder.Get("compilers.ini");
  }
}

// The stored CompilePath is read back without its own quotes, giving the exact file path. The
// whole Compile value starts and ends with a quote, so it gets the outer pair and reads back
// whole.
TEST_F(ConfigEnginesTest, AQuotedProgramPathReadsAsTheExactFileWhileTheWholeCommandKeepsItsQuotes) {
  TIniFile compilers(Path("compilers.ini"));
  CompilerSettings settings;
  settings.CompilePath = "\"/opt/my tools/nasm\"";
  settings.CompileArgs = "\"a b.asm\"";
  WriteCompilerSettings(compilers, "NASM", settings);
  EXPECT_EQ(compilers.ReadString("NASM", "CompilePath", ""), "/opt/my tools/nasm");
  EXPECT_EQ(compilers.ReadString("NASM", "Compile", ""), "\"/opt/my tools/nasm\" \"a b.asm\"");
}

// A name counts only if it has at least one character that is not a blank, and a tab counts as a
// blank. Surrounding blanks do not disqualify a name.
TEST_F(ConfigEnginesTest, OnlyNamesWithMoreThanBlanksAreAssemblerNames) {
  EXPECT_TRUE(IsAssemblerName("NASM"));
  EXPECT_TRUE(IsAssemblerName(" GNU as "));
  EXPECT_FALSE(IsAssemblerName(""));
  EXPECT_FALSE(IsAssemblerName("  \t"));
}

// The debugger section has six keys. "unset" has no value and gets no row, and "sixth" is past the
// four rows, so rows stop at kdbg.
TEST_F(ConfigEnginesTest, RowsKeepTheirKeysAndSkipEmptyOrLateKeysWhileEveryKeyCountsForTheLimit) {
  m_folder.Put(
      "app.ini",
      "[External Tools Debuggers]\r\ngdb=/usr/bin/gdb\r\nunset=\r\nedb, the GUI=/opt/edb\r\nddd=/usr/bin/ddd\r\n"
      "kdbg=/usr/bin/kdbg\r\nsixth=/usr/bin/sixth\r\n[External Tools Disassemblers]\r\nobjdump=/usr/bin/objdump\r\n");
  TIniFile ini(Path("app.ini"));
  // Each row pairs the key with the key, a comma and blank, and the value.
  EXPECT_EQ(ToolEntryRows(ini, kDebuggerSection), (std::vector<ToolEntryRow>{{"gdb", "gdb, /usr/bin/gdb"},
                                                                             {"edb, the GUI", "edb, the GUI, /opt/edb"},
                                                                             {"ddd", "ddd, /usr/bin/ddd"},
                                                                             {"kdbg", "kdbg, /usr/bin/kdbg"}}));
  // Six keys leave no room.
  EXPECT_FALSE(ToolSectionHasRoom(ini, kDebuggerSection));
  EXPECT_TRUE(ToolSectionHasRoom(ini, kDisassemblerSection));
  ini.WriteString(kDisassemblerSection, "a", "");
  ini.WriteString(kDisassemblerSection, "b", "");
  ini.WriteString(kDisassemblerSection, "c", "");
  // The room limit counts keys with empty values too: four keys still leave room.
  EXPECT_TRUE(ToolSectionHasRoom(ini, kDisassemblerSection)) << "four keys";
  ini.WriteString(kDisassemblerSection, "d", "");
  // A fifth key, even with an empty value, leaves no room.
  EXPECT_FALSE(ToolSectionHasRoom(ini, kDisassemblerSection)) << "five keys, four of them without a value";
}

// A comma, a semicolon or a bracket inside the description is accepted. Only "=", a ";" or "[" at
// the start after leading blanks, blank-only text, empty text and line breaks are refused.
TEST_F(ConfigEnginesTest, AnEntryIsRefusedWithTheRuleItBreaksUnlessTheFileCanHoldAndReadItBack) {
  struct Case {
    const char* name;
    const char* fileName;
    const char* description;
    const char* refusal;
  } cases[] = {
      {"both filled", "/usr/bin/gdb", "GNU debugger", ""},
      {"a comma and blanks inside", "/opt/my tools/edb", "edb, the GUI", ""},
      {"a semicolon and a bracket inside", "/usr/bin/gdb", "gdb [new]; fast", ""},
      {"empty file name", "", "gdb", "Please enter both a filename and a description"},
      {"empty description", "/usr/bin/gdb", "", "Please enter both a filename and a description"},
      {"file name of blanks", "   ", "gdb", "The filename holds only blanks; please enter the program's file name"},
      {"description of blanks", "/usr/bin/gdb", "  ", "The description holds only blanks; please enter a description"},
      {"description with an equals sign", "/usr/bin/gdb", "my=dbg", "The description cannot hold \"=\""},
      {"description starting with a semicolon", "/usr/bin/gdb", ";gdb",
       "The description cannot start with \";\" or \"[\""},
      {"description starting with a bracket after blanks", "/usr/bin/gdb", " [gdb]",
       "The description cannot start with \";\" or \"[\""},
      {"line break in the file name", "/usr/bin/gdb\n", "gdb",
       "The filename and the description cannot hold a line break"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<void> checked = CheckToolEntry(c.fileName, c.description);
    // An accepted entry is compared as the empty string, so each case can list its refusal message
    // or nothing.
    EXPECT_EQ(checked ? "" : checked.error().message, c.refusal);
    if (!checked) {
      // Every refusal carries the Refused kind, not just a message.
      EXPECT_EQ(checked.error().kind, FailureKind::Refused);
    }
  }
}
