// Buttons.ini (one section per toolbar button) and Splitter.ini (the toolbar's width), both in
// the program folder, as plain data over an INI object.
#pragma once

#include <optional>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/Result.h"

class TIniFile;

struct ButtonPlacement {
  int Top = 0;
  int Left = 0;
  bool Visible = false;
  bool Enabled = false;
};

AnsiString ButtonsIniPath(const AnsiString& programFolder);
AnsiString SplitterIniPath(const AnsiString& programFolder);

// Fails as Unreadable, with "Cannot open file %s" and the system's error, when the file exists
// but cannot be read: its keys would read as missing, and a save would put a layout built from
// nothing in its place. A missing file passes.
Result<void> CheckReadable(const AnsiString& fileName);

// The width the toolbar gets when Splitter.ini has no value for it.
constexpr int DefaultToolbarWidth = 190;

// The placement stored for the item, or nothing when its section has no description (the item
// then gets no button).
std::optional<ButtonPlacement> ReadButtonPlacement(TIniFile& ini, const AnsiString& itemName);

struct SavedButton {
  AnsiString ItemName;
  AnsiString Description;
  ButtonPlacement Placement;
};

// The whole of Buttons.ini for these buttons, one section each in the order given, as the INI
// rules write it (CR LF lines). Names and descriptions are the toolbar's own, one line each.
AnsiString ButtonsIniText(const std::vector<SavedButton>& buttons);

int ReadToolbarWidth(TIniFile& ini);
// Stores the width in Splitter.ini (other sections and keys stay). The file is saved whole on
// every call, also when it already holds that width, so each ordinary end of the program leaves
// a file of its own run.
void SaveToolbarWidth(const AnsiString& splitterIni, int width);
