// Maps a path as the system builds it ("\" separators, any letter case) to the host's file system:
// "\" becomes "/", doubled separators collapse, and each component that names an existing file
// or folder is found without regard to case. Components that do not exist keep the name given,
// so a new file is created under the name the system chose.
#pragma once

#include <string>
#include <string_view>

// Whether a name's components are found without regard to letter case. Names read from stored
// settings and project files and the program's fixed names are (AnyCase: an existing name in
// another case stands for it when the exact one does not exist). A name the user typed or picked
// in a dialog names exactly that file (AsGiven): on this host two names that differ in case are
// two files.
enum class LetterCase { AnyCase, AsGiven };

std::string HostPath(std::string_view systemPath, LetterCase letters = LetterCase::AnyCase);

// The current folder as the host names it; empty when it has none (it was removed, say).
std::string CurrentHostFolder();

// A host path made absolute from the current folder, with "." and ".." components and doubled
// or trailing separators taken out; bytes are kept as they are.
std::string AbsoluteHostPath(std::string_view hostPath);

// The file a host path leads to: made absolute from the current folder, every symbolic link on
// the way followed, the path's own last component included (also one whose target does not
// exist, where a write would create it), and "." and ".." taken as the file system takes them.
// Components that do not exist follow as named. Empty when a link cannot be read or the links
// run in a loop.
std::string ResolvedHostPath(std::string_view hostPath);
