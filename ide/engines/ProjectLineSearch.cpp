// Line search in project files.
#include "engines/ProjectLineSearch.h"

#include "rtl/TStringList.h"

// Scans from the first line, so among equal lines the earliest index wins; an empty list gives -1.
int FindLineIgnoringCase(const TStringList& lines, std::string_view text) {
  for (int i = 0; i < lines.Count(); ++i) {
    if (SameText(lines[i], text)) return i;
  }
  return -1;
}
