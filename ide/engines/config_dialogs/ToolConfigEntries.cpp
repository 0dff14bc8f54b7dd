// The debugger and disassembler entries of the application INI.
#include "engines/config_dialogs/ToolConfigEntries.h"

#include <filesystem>
#include <system_error>

#include "engines/build_commands/ToolMenuEntries.h"
#include "rtl/HostPath.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

std::vector<ToolEntryRow> ToolEntryRows(const TIniFile& appIni, std::string_view section) {
  std::vector<ToolEntryRow> rows;
  for (const ToolMenuEntry& entry : ToolMenuEntries(appIni, section))
    rows.push_back({entry.caption, entry.caption + ", " + appIni.ReadString(section, entry.caption, "")});
  return rows;
}

bool ToolSectionHasRoom(const TIniFile& appIni, std::string_view section) {
  TStringList keys;
  appIni.ReadSection(section, &keys);
  return keys.Count() < kToolMenuItems;
}

void RemoveToolEntry(TIniFile& appIni, std::string_view section, std::string_view key) {
  // Each deletion takes the first line of the key and shortens the file; one that does not (a
  // key name cut short in the listing) ends the removal.
  std::error_code error;
  const std::string file = HostPath(appIni.FileName);
  while (appIni.ValueExists(section, key)) {
    const auto before = std::filesystem::file_size(file, error);
    appIni.DeleteKey(section, key);
    if (std::filesystem::file_size(file, error) == before) break;
  }
}

bool IsStorableToolEntry(std::string_view fileName, std::string_view description) {
  return !Trim(fileName).empty() && TIniFile::CanHoldValue(fileName) && TIniFile::CanHoldKey(description);
}
