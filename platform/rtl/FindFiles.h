// Directory search in the way of the run-time library's findfirst/findnext: the entries of one
// folder that match a DOS mask and an attribute set, sorted by name without regard to case (the
// order the system's own file system lists them in).
#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"

enum : int {
  faReadOnly = 0x01,
  faHidden = 0x02,
  faSysFile = 0x04,
  faVolumeID = 0x08,
  faDirectory = 0x10,
  faArchive = 0x20,
  faAnyFile = 0x3F,
};

struct TSearchRec {
  AnsiString Name;
  int Attr = 0;  // faReadOnly, faHidden (a dot-file), faDirectory, faArchive (every file)
  std::int64_t Size = 0;
  std::time_t Time = 0;
};

// The entries of the folder part of `pathAndMask` (for example "src\*.asm") whose names match its
// mask. Files are always wanted; hidden entries only with faHidden, folders only with faDirectory
// ("." and ".." among them, for callers to skip). Only regular files count as files: devices,
// FIFOs and sockets never appear. A link to a file lists as that file; a link to a folder is not
// listed, so a walk never follows one. A folder that cannot be read gives no entries.
std::vector<TSearchRec> FindEntries(std::string_view pathAndMask, int attributes);
