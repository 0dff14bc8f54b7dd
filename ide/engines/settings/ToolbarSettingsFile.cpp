// Keys and defaults of Buttons.ini and Splitter.ini.
#include "engines/settings/ToolbarSettingsFile.h"

#include "rtl/FileContent.h"
#include "rtl/TIniFile.h"

// Plain concatenation, so programFolder must end with its separator, as ProgramFolder gives it.
AnsiString ButtonsIniPath(const AnsiString& programFolder) { return programFolder + "Buttons.ini"; }

AnsiString SplitterIniPath(const AnsiString& programFolder) { return programFolder + "Splitter.ini"; }

Result<void> CheckReadable(const AnsiString& fileName) {
  const Result<AnsiString> bytes = ReadWholeFile(fileName);
  // Only an Unreadable failure is reported; any other read failure, a missing file among them,
  // passes.
  if (!bytes && bytes.error().kind == FailureKind::Unreadable)
    return Unexpected(Failure{FailureKind::Unreadable, "Cannot open file " + fileName, bytes.error().code});
  return {};
}

std::optional<ButtonPlacement> ReadButtonPlacement(TIniFile& ini, const AnsiString& itemName) {
  // An item with no Description counts as absent. For a present item, any of the other four keys
  // that is missing reads as 0 or false.
  if (ini.ReadString(itemName, "Description", "").empty()) return std::nullopt;
  ButtonPlacement placement;
  placement.Top = ini.ReadInteger(itemName, "ButtonTop", 0);
  placement.Left = ini.ReadInteger(itemName, "ButtonLeft", 0);
  placement.Visible = ini.ReadBool(itemName, "Visible", false);
  placement.Enabled = ini.ReadBool(itemName, "Enabled", false);
  return placement;
}

AnsiString ButtonsIniText(const std::vector<SavedButton>& buttons) {
  AnsiString text;
  for (const SavedButton& button : buttons) {
    const ButtonPlacement& p = button.Placement;
    // For example, one visible, enabled button at 2,30 gives "[name]", "Description=...",
    // "ButtonTop=2", "ButtonLeft=30", "Visible=1", "Enabled=1".
    text += "[" + button.ItemName + "]\r\n";
    text += "Description=" + button.Description + "\r\n";
    text += "ButtonTop=" + IntToStr(p.Top) + "\r\n";
    text += "ButtonLeft=" + IntToStr(p.Left) + "\r\n";
    text += AnsiString("Visible=") + (p.Visible ? "1" : "0") + "\r\n";
    text += AnsiString("Enabled=") + (p.Enabled ? "1" : "0") + "\r\n";
  }
  return text;
}

int ReadToolbarWidth(TIniFile& ini) { return ini.ReadInteger("Toolbar", "ToolbarWidth", DefaultToolbarWidth); }

void SaveToolbarWidth(const AnsiString& splitterIni, int width) {
  // The contents from before the write show whether the INI object saved anything.
  const Result<AnsiString> before = ReadWholeFile(splitterIni);
  TIniFile ini(splitterIni);
  ini.WriteInteger("Toolbar", "ToolbarWidth", width);
  // The INI object leaves a file alone when the value is already there; save it anyway.
  if (!before) return;
  const Result<AnsiString> after = ReadWholeFile(splitterIni);
  // Unchanged contents mean the INI object skipped its save, so the same text is written again to
  // give the file this run's save.
  if (after && *after == *before) WriteFileAtomically(splitterIni, *after);
}
