// A page's own file and the questions before a save.
#include "engines/editor/PageFile.h"

#include <filesystem>

#include "rtl/SysUtils.h"

// A name with a folder part counts as having a file.
bool HasOwnFile(std::string_view pageName) { return !ExtractFilePath(pageName).empty(); }

bool IsPagesOwnFile(std::string_view pageName, std::string_view FileName, LetterCase letters) {
  if (!HasOwnFile(pageName)) return false;
  std::error_code error;
  // equivalent compares the files themselves, so spellings through links or ".." match; a missing
  // file makes it return false rather than raise.
  return std::filesystem::equivalent(HostPath(FileName, letters), HostPath(pageName), error);
}

bool SavesInPlace(std::string_view pageName) { return HasOwnFile(pageName) && FileExists(pageName); }

bool ReplacesAnotherFile(std::string_view pageName, std::string_view FileName) {
  // Both tests take FileName as given, so a name differing only in letter case is another file.
  return FileExists(FileName, LetterCase::AsGiven) && !IsPagesOwnFile(pageName, FileName, LetterCase::AsGiven);
}

bool OverwritesChangeOnDisk(const PageFile& known, std::string_view pageName, std::string_view FileName,
                            LetterCase letters) {
  if (!IsPagesOwnFile(pageName, FileName, letters)) return false;
  const FileStamp now = FileStamp::Of(FileName);
  // A missing file is no change; any stamp other than the known one is.
  return now.exists && !(now == known.stamp);
}

bool LeavesOutContent(const PageFile& known, std::string_view pageName, std::string_view FileName, LetterCase letters) {
  // An empty leftOut means the page dropped nothing, and only its own file can lose content.
  return !known.leftOut.empty() && IsPagesOwnFile(pageName, FileName, letters);
}
