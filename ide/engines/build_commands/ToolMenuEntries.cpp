// The entries of the Debug and Disassemble submenus.
#include "engines/build_commands/ToolMenuEntries.h"

#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

// Lists the section's keys in file order; a key whose value reads empty is skipped but keeps its
// position, so with keys A="" and B=x, B fills item 1.
std::vector<ToolMenuEntry> ToolMenuEntries(const TIniFile& ini, std::string_view section) {
  TStringList keys;
  ini.ReadSection(section, &keys);
  std::vector<ToolMenuEntry> entries;
  for (int position = 0; position < keys.Count() && position < kToolMenuItems; ++position) {
    const AnsiString key = keys[position];
    if (!ini.ReadString(section, key, "").empty()) entries.push_back({position, key});
  }
  return entries;
}
