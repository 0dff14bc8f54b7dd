// Which file an editor page owns, and what a save to a file name would do to a file there: replace
// another file, overwrite a change another program made, or leave out content the page could
// not take. The window asks the user before each; these only say whether there is a question.
// A page's name is its editor's hint: the full path of the file it was opened from or last
// saved to, or an untitled name without a folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rtl/FileStamp.h"
#include "rtl/HostPath.h"

// What the editor knows of a page's file: the file as the page last read or wrote it, and the
// kinds of its content the page could not take (none once the page has written the file).
struct PageFile {
  FileStamp stamp;
  std::vector<std::string> leftOut;
};

// Whether a page of this name has a file of its own; an untitled name has none.
bool HasOwnFile(std::string_view pageName);

// Whether FileName names the page's own file, however it is spelled (relative, through "..",
// through a link). letters: how FileName finds its file. An untitled page owns no file, not even
// one in the current folder that bears its name.
bool IsPagesOwnFile(std::string_view pageName, std::string_view FileName, LetterCase letters);

// Whether Save writes the page at once to its own file; without one, or with the file gone, Save
// asks for a name as Save As does.
bool SavesInPlace(std::string_view pageName);

// Whether a name the user gave for the page replaces a file other than the page's own. The name
// is taken exactly as given: a file that differs from it only in letter case is another file.
bool ReplacesAnotherFile(std::string_view pageName, std::string_view FileName);

// Whether writing the page to FileName overwrites what another program wrote: FileName is the
// page's own file, and the file there now is not the one known (a deleted file is no change).
bool OverwritesChangeOnDisk(const PageFile& known, std::string_view pageName, std::string_view FileName,
                            LetterCase letters);

// Whether writing the page to FileName writes its own file without content the file holds and
// the page could not take. A copy under another name leaves the file as it is.
bool LeavesOutContent(const PageFile& known, std::string_view pageName, std::string_view FileName, LetterCase letters);
