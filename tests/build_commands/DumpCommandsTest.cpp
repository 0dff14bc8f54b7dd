// The dump commands' parameters: the switch text as the dump tool expects it, followed by the
// chosen file as exactly one argument whatever its name holds.
#include <gtest/gtest.h>

#include <vector>

#include "engines/build_commands/DumpCommands.h"
#include "os/ProcessCommandLine.h"

namespace {

// Looks up a kDumpCommands entry by its caption. An unknown caption throws runtime_error with that
// caption, so a misspelt name fails the test instead of testing some other entry.
const DumpCommandInfo& Command(const char* caption) {
  for (const auto& command : kDumpCommands)
    if (AnsiString(command.caption) == caption) return command;
  throw std::runtime_error(caption);
}

}  // namespace

TEST(DumpCommandsTest, APlainFileNameFollowsTheSwitchTextUnchanged) {
  EXPECT_EQ(DumpParameters(Command("Headers"), "D:\\x\\a.exe"), "/HEADERS /OUT:dump_out.txt D:\\x\\a.exe");
  EXPECT_EQ(DumpParameters(Command("Linker Members"), "a.lib"), "/LINKERMEMBER /OUT:dump_out.txt a.lib");
  EXPECT_EQ(DumpParameters(Command("Disassembly"), "/tmp/a.o"), "/DISASM /OUT:dump_out.txt /tmp/a.o");
}

// SplitCommandLine parses the text back. Exactly three arguments, with the third equal to the
// file, show the quoting keeps blanks, tabs, quotes, backslashes and even an empty name as a
// single argument.
TEST(DumpCommandsTest, EveryFileNameReachesTheDumpToolAsOneArgument) {
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"plain", "/tmp/a.o"},
      {"blanks", "/tmp/my objects/a b.o"},
      {"tab", "/tmp/a\tb.o"},
      {"quote", "/tmp/say \"hi\".o"},
      {"backslashes before a quote", "C:\\odd\\\\\"name"},
      {"trailing backslash with a blank", "C:\\my dir\\"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = SplitCommandLine(DumpParameters(Command("Raw Data"), c.file));
    ASSERT_EQ(arguments.size(), 3u);
    EXPECT_EQ(arguments[0], "/RAWDATA");
    EXPECT_EQ(arguments[1], "/OUT:dump_out.txt");
    EXPECT_EQ(arguments[2], c.file);
  }
}

TEST(DumpCommandsTest, TheReportLiesInTheDumpFolderJoinedWithOneSeparator) {
  // The folder's own separator is kept and exactly one "/" joins Tools/Dump, whether or not the
  // folder ends in a separator.
  EXPECT_EQ(DumpFolder("/opt/orrery"), "/opt/orrery/Tools/Dump");
  const AnsiString folder = DumpFolder("D:\\IDE\\");
  EXPECT_EQ(folder, "D:\\IDE\\Tools/Dump");
  EXPECT_EQ(DumpOutputFile(folder), "D:\\IDE\\Tools/Dump/dump_out.txt");
}
