// DOS wildcard matching.
#include "rtl/FileMask.h"

#include "rtl/AnsiString.h"

namespace {

// Linear-time wildcard match: on a mismatch, the last "*" takes one more character.
bool Wildcard(std::string_view name, std::string_view mask) {
  size_t n = 0, m = 0;
  // starMask is the mask position of the last "*" seen, or npos when none has been; starName is
  // the name position that "*" currently reaches up to.
  size_t starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || UpCase(mask[m]) == UpCase(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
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

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (Wildcard(name, mask)) return true;
  // A name without a dot is tried again with a "." after it, which is how "*." finds "README".
  return name.find('.') == std::string_view::npos && Wildcard(AnsiString(name) + ".", mask);
}

bool MatchesMaskList(std::string_view name, std::string_view masks) {
  size_t start = 0;
  // The test is `<=` so the segment after a trailing ";" is visited too; an empty segment is
  // skipped rather than matched.
  while (start <= masks.size()) {
    size_t end = masks.find(';', start);
    if (end == std::string_view::npos) end = masks.size();
    AnsiString mask = Trim(masks.substr(start, end - start));
    if (!mask.empty() && MatchesMask(name, mask)) return true;
    start = end + 1;
  }
  return false;
}
