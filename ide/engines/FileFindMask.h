// File masks as the find window takes them: DOS wildcards matched without regard to case.
#pragma once

#include <string_view>

// "*" matches any run of characters, "?" exactly one; letters match without regard to ASCII
// case. As on the original platform, "*.*" matches every name, and a name without a dot is
// also tried as if it ended in "." (so "*." matches names without an extension). An empty mask
// matches nothing.
bool MatchesFileMask(std::string_view mask, std::string_view name);
