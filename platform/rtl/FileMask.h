// DOS wildcards on file names, without regard to ASCII case: "*" any run of characters, "?" one
// character, "*.*" every name, and a name without a dot also matches as if it ended in "." (so
// "*." finds the names that have no extension).
#pragma once

#include <string_view>

bool MatchesMask(std::string_view name, std::string_view mask);
// Several masks separated by ";" (blanks around each ignored); true when any one matches.
bool MatchesMaskList(std::string_view name, std::string_view masks);
