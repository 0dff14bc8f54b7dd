// Finding where a view of a project file starts: the first line equal to a text, letter case
// ignored.
#pragma once

#include <string_view>

class TStringList;

// The index of the first line equal to `text` without regard to ASCII case, or -1.
int FindLineIgnoringCase(const TStringList& lines, std::string_view text);
