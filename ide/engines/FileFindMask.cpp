// DOS wildcard matching of file names.
#include "engines/FileFindMask.h"

#include <string>

#include "rtl/AnsiString.h"

namespace {

// Iterative glob matching with one backtrack point for the last "*": linear in practice and
// never recursive, whatever the mask.
bool Matches(std::string_view mask, std::string_view name) {
  size_t m = 0, n = 0;
  size_t starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || UpCase(mask[m]) == UpCase(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

bool MatchesFileMask(std::string_view mask, std::string_view name) {
  if (mask.empty()) return false;
  if (mask == "*.*" || mask == "*") return true;
  if (Matches(mask, name)) return true;
  return name.find('.') == std::string_view::npos && Matches(mask, std::string(name) + ".");
}
