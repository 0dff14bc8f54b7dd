// The resource statements of a project's resource script, grouped by resource type as the
// project manager's resource tree shows them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"

class TStringList;

class ProjectResources {
public:
  static constexpr int kGroupCount = 9;
  // The groups in the order the tree lists them.
  static const std::array<const char*, kGroupCount>& GroupNames();

  // The group index of the first keyword the line contains anywhere (case kept): DIALOG, FONT,
  // CURSOR, BITMAP, ACCELERATORS, ICON, MENU, STRINGTABLE, VERSIONINFO; -1 for none.
  static int Classify(std::string_view line);

  // Every group (all nine, empty ones too) with its lines, whole and unchanged, in file order.
  static std::array<std::vector<AnsiString>, kGroupCount> Group(const TStringList& script);
};
