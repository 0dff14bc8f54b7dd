// Which items of the Debug and Disassemble submenus a section of the application INI fills:
// keys by position in the file, only the first five positions, only keys with a value.
#pragma once

#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"

class TIniFile;

// The submenus have this many items.
constexpr int kToolMenuItems = 5;

struct ToolMenuEntry {
  int position;        // 0 for the first item
  AnsiString caption;  // the key, the tool's description
};

// A key at position p below kToolMenuItems whose value is not empty fills item p; the others
// leave their item as it is. A missing file or section gives no entries.
std::vector<ToolMenuEntry> ToolMenuEntries(const TIniFile& ini, std::string_view section);
