// Test helpers.
#include "SkeletonTestSupport.h"

#include <set>

#include "support/FileBytes.h"

namespace framewright::testing {

// The golden folder lies in the source tree, and ReadBytes gives an empty string for a file it
// cannot read, so a missing golden file compares as empty.
std::string Golden(const std::string& name) {
  return ReadBytes(std::filesystem::path(ORRERY_SOURCE_DIR) / "tests/skeleton_wizard/golden" / name);
}

std::string FileNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  std::string list;
  // The set has already sorted and deduplicated the names, so this only joins them with single
  // spaces: {"b", "a"} gives "a b", and an empty folder gives "".
  for (const auto& name : names) list += (list.empty() ? "" : " ") + name;
  return list;
}

}  // namespace framewright::testing
