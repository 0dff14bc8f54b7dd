// Keys and defaults of Buttons.ini and Splitter.ini.
#include "ToolbarSettingsFile.h"

#include "rtl/TIniFile.h"

// The folder has to end in a separator already, because the file name is appended directly: a
// folder without one would give a name like "binButtons.ini".
AnsiString ButtonsIniPath(const AnsiString& programFolder) { return programFolder + "Buttons.ini"; }

AnsiString SplitterIniPath(const AnsiString& programFolder) { return programFolder + "Splitter.ini"; }

std::optional<ButtonPlacement> ReadButtonPlacement(TIniFile& ini, const AnsiString& itemName) {
  // A section whose Description is missing or empty counts as no placement, and then none of the
  // other keys is read.
  if (ini.ReadString(itemName, "Description", "").empty()) return std::nullopt;
  ButtonPlacement placement;
  placement.Top = ini.ReadInteger(itemName, "ButtonTop", 0);
  placement.Left = ini.ReadInteger(itemName, "ButtonLeft", 0);
  placement.Visible = ini.ReadBool(itemName, "Visible", false);
  placement.Enabled = ini.ReadBool(itemName, "Enabled", false);
  return placement;
}

void WriteButtonPlacement(TIniFile& ini, const AnsiString& itemName, const AnsiString& description,
                          const ButtonPlacement& placement) {
  // Description is the key ReadButtonPlacement checks first, so a button written with an empty
  // description reads back as absent.
  ini.WriteString(itemName, "Description", description);
  ini.WriteInteger(itemName, "ButtonTop", placement.Top);
  ini.WriteInteger(itemName, "ButtonLeft", placement.Left);
  ini.WriteBool(itemName, "Visible", placement.Visible);
  ini.WriteBool(itemName, "Enabled", placement.Enabled);
}

// With no Toolbar section or no ToolbarWidth key, DefaultToolbarWidth is returned.
int ReadToolbarWidth(TIniFile& ini) { return ini.ReadInteger("Toolbar", "ToolbarWidth", DefaultToolbarWidth); }

void WriteToolbarWidth(TIniFile& ini, int width) { ini.WriteInteger("Toolbar", "ToolbarWidth", width); }
