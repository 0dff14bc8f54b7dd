// Maps a path as the system builds it ("\" separators, any letter case) to the host's file system:
// "\" becomes "/", doubled separators collapse, and each component that names an existing file
// or folder is found without regard to case. Components that do not exist keep the name given,
// so a new file is created under the name the system chose.
#pragma once

#include <string>
#include <string_view>

std::string HostPath(std::string_view systemPath);

// The current folder as the host names it; empty when it has none (it was removed, say).
std::string CurrentHostFolder();

// A host path made absolute from the current folder, with "." and ".." components and doubled
// or trailing separators taken out; bytes are kept as they are.
std::string AbsoluteHostPath(std::string_view hostPath);
