// The Debug and Disassemble submenus' rule: keys by their position in the section, five at most,
// a key without a value leaving its item alone.
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engines/build_commands/ToolMenuEntries.h"
#include "rtl/TIniFile.h"

namespace {

// Rewrites the INI for every call, replacing the previous case's file. Only the Debuggers section
// is read, each entry becoming a (position, caption) pair to compare.
std::vector<std::pair<int, AnsiString>> Entries(const TempFolder& folder, const std::string& ini) {
  folder.Put("Orreryide.INI", ini);
  std::vector<std::pair<int, AnsiString>> result;
  for (const ToolMenuEntry& entry : ToolMenuEntries(TIniFile(folder / "Orreryide.INI"), "External Tools Debuggers"))
    result.emplace_back(entry.position, entry.caption);
  return result;
}

using Pairs = std::vector<std::pair<int, AnsiString>>;

}  // namespace

TEST(ToolMenuEntriesTest, KeysFillTheItemAtTheirPosition) {
  TempFolder folder("tool_menu_entries");
  struct Case {
    const char* name;
    const char* ini;
    Pairs expected;
  } cases[] = {
      {"first value empty",
       "[External Tools Debuggers]\r\nFirst=\r\nSecond=/usr/bin/gdb\r\nThird=/usr/bin/ddd\r\n",
       {{1, "Second"}, {2, "Third"}}},
      {"seven keys",
       "[External Tools Debuggers]\r\nA=/a\r\nB=/b\r\nC=/c\r\nD=/d\r\nE=/e\r\nF=/f\r\nG=/g\r\n",
       {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}}},
      {"other section only", "[External Tools Disassemblers]\r\nA=/a\r\n", {}},
      {"no file content", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Entries(folder, c.ini), c.expected);
  }
}

TEST(ToolMenuEntriesTest, AMissingFileGivesNoEntries) {
  TempFolder folder("tool_menu_entries_missing");
  // A file that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(ToolMenuEntries(TIniFile(folder / "none.INI"), "External Tools Debuggers").empty());
}
