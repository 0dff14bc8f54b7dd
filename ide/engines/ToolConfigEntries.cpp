// The debugger and disassembler entries of the application INI.
#include "engines/ToolConfigEntries.h"

#include "engines/ToolMenuEntries.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

// Each row pairs the caption with "caption, value", where the value is read under that caption in
// the section and is empty when missing.
std::vector<ToolEntryRow> ToolEntryRows(const TIniFile& appIni, std::string_view section) {
  std::vector<ToolEntryRow> rows;
  for (const ToolMenuEntry& entry : ToolMenuEntries(appIni, section))
    rows.push_back({entry.caption, entry.caption + ", " + appIni.ReadString(section, entry.caption, "")});
  return rows;
}

// A section has room while it holds fewer keys than kToolMenuItems.
bool ToolSectionHasRoom(const TIniFile& appIni, std::string_view section) {
  TStringList keys;
  appIni.ReadSection(section, &keys);
  return keys.Count() < kToolMenuItems;
}

// A file name that is blank after trimming is refused, as is any text the INI cannot hold as a
// value or a key.
bool IsStorableToolEntry(std::string_view fileName, std::string_view description) {
  return !Trim(fileName).empty() && TIniFile::CanHoldValue(fileName) && TIniFile::CanHoldKey(description);
}
