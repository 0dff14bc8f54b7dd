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
  // The rows come from ToolMenuEntries, so they match the submenu: a key with an empty value or
  // past the fifth position gets no row. Key Dbg with value d.exe gives "Dbg, d.exe".
  for (const ToolMenuEntry& entry : ToolMenuEntries(appIni, section))
    rows.push_back({entry.caption, entry.caption + ", " + appIni.ReadString(section, entry.caption, "")});
  return rows;
}

bool ToolSectionHasRoom(const TIniFile& appIni, std::string_view section) {
  TStringList keys;
  appIni.ReadSection(section, &keys);
  // Every key counts, including empty ones that ToolEntryRows hides, so five keys with two empty
  // show three rows yet leave no room.
  return keys.Count() < kToolMenuItems;
}

void RemoveToolEntry(TIniFile& appIni, std::string_view section, std::string_view key) {
  // Each deletion takes the first line of the key and shortens the file; one that does not (a
  // key name cut short in the listing) ends the removal.
  std::error_code error;
  // With the error_code overloads, a size that cannot be read comes back as -1 both times, which
  // compares equal and ends the loop instead of raising.
  const std::string file = HostPath(appIni.FileName);
  while (appIni.ValueExists(section, key)) {
    const auto before = std::filesystem::file_size(file, error);
    appIni.DeleteKey(section, key);
    // An unchanged size means the deletion removed nothing, and looping on ValueExists would never
    // end.
    if (std::filesystem::file_size(file, error) == before) break;
  }
}

// The checks run in order, and the first rule broken gives the message. An empty file name with a
// blank-only description gets the "both" message, because the empty test comes first.
Result<void> CheckToolEntry(std::string_view fileName, std::string_view description) {
  auto refuse = [](const char* rule) { return Fail(FailureKind::Refused, rule); };
  if (fileName.empty() || description.empty()) return refuse("Please enter both a filename and a description");
  if (Trim(fileName).empty()) return refuse("The filename holds only blanks; please enter the program's file name");
  if (Trim(description).empty()) return refuse("The description holds only blanks; please enter a description");
  if (!TIniFile::CanHoldValue(fileName) || !TIniFile::CanHoldValue(description))
    return refuse("The filename and the description cannot hold a line break");
  if (description.find('=') != std::string_view::npos) return refuse("The description cannot hold \"=\"");
  if (!TIniFile::CanHoldKey(description)) return refuse("The description cannot start with \";\" or \"[\"");
  return {};
}
