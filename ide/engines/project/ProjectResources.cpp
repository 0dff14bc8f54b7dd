// Resource statement grouping.
#include "engines/project/ProjectResources.h"

#include "rtl/TStringList.h"

namespace {

enum Group { Accelerators, Bitmap, Cursor, Dialog, Font, Icon, Menu, StringTable, VersionInfo };

struct Keyword {
  const char* text;
  Group group;
};

// Tested in this order: the first keyword found decides, so a dialog's FONT line is a font and
// a line with both ICON and MENU an icon.
// clang-format off
constexpr Keyword kKeywords[] = {
    {"DIALOG", Dialog}, {"FONT", Font},         {"CURSOR", Cursor},
    {"BITMAP", Bitmap}, {"ACCELERATORS", Accelerators}, {"ICON", Icon},
    {"MENU", Menu},     {"STRINGTABLE", StringTable},   {"VERSIONINFO", VersionInfo},
};
// clang-format on

}  // namespace

const std::array<const char*, ProjectResources::kGroupCount>& ProjectResources::GroupNames() {
  static const std::array<const char*, kGroupCount> names = {
      "Accelerator Table", "Bitmap", "Cursor", "Dialog", "Font", "Icon", "Menu", "String Table", "Version Info"};
  return names;
}

int ProjectResources::Classify(std::string_view line) {
  for (const auto& keyword : kKeywords) {
    if (line.find(keyword.text) != std::string_view::npos) return keyword.group;
  }
  return -1;
}

std::array<std::vector<AnsiString>, ProjectResources::kGroupCount> ProjectResources::Group(const TStringList& script) {
  std::array<std::vector<AnsiString>, kGroupCount> groups;
  for (const auto& line : script) {
    int group = Classify(line);
    if (group >= 0) groups[static_cast<size_t>(group)].push_back(line);
  }
  return groups;
}
