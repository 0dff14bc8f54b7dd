// The table of the main window's toolbar commands: one row per menu command the toolbar can
// carry.
#pragma once

#include <array>

struct ToolbarItemSpec {
  const char* Name;  // also the item's section in Buttons.ini
  const char* Category;
  const char* Description;
  const char* Hint;  // empty: none
  const char* MenuItem;
  bool Enabled;
};

extern const std::array<const char*, 6> ToolbarCategories;
extern const std::array<ToolbarItemSpec, 40> ToolbarItemSpecs;

// Where the form puts a button, for the toolbar a first start shows when there is no Buttons.ini.
struct ToolbarButtonSpec {
  const char* Item;
  int Top;
  int Left;
};

extern const std::array<ToolbarButtonSpec, 24> DefaultToolbarButtons;
