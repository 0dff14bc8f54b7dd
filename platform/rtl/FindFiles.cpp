// Directory search.
#include "rtl/FindFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "rtl/DirectoryStream.h"
#include "rtl/FileMask.h"
#include "rtl/HostPath.h"
#include "rtl/SysUtils.h"

namespace {

bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

// The entry's record, or nothing when it is neither a regular file nor a real folder.
std::optional<TSearchRec> Describe(int folderFd, const char* name) {
  struct stat st;
  // The entry is looked at without following links first, so a link is judged by its target: one
  // naming a regular file is kept and described as that file, while a broken link or one to a
  // folder is left out.
  if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (S_ISLNK(st.st_mode)) {
    if (::fstatat(folderFd, name, &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  }
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return std::nullopt;
  TSearchRec record;
  record.Name = name;
  record.Attr = S_ISDIR(st.st_mode) ? faDirectory : faArchive;
  // Read-only comes from the owner's write bit alone.
  if (!(st.st_mode & S_IWUSR)) record.Attr |= faReadOnly;
  // A name that starts with a dot is hidden, except "." and "..", which are listed as folders when
  // the mask matches them.
  if (name[0] == '.' && !IsDotEntry(name)) record.Attr |= faHidden;
  record.Size = S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : 0;
  record.Time = st.st_mtime;
  return record;
}

bool Wanted(const TSearchRec& record, int attributes) {
  // Folders and hidden entries are kept only when asked for; regular files are kept whatever the
  // attributes say.
  if ((record.Attr & faDirectory) && !(attributes & faDirectory)) return false;
  if ((record.Attr & faHidden) && !(attributes & faHidden)) return false;
  return true;
}

}  // namespace

std::vector<TSearchRec> FindEntries(std::string_view pathAndMask, int attributes) {
  AnsiString folder = ExtractFilePath(pathAndMask);
  AnsiString mask = ExtractFileName(pathAndMask);
  std::vector<TSearchRec> found;
  // A path ending in a separator has an empty mask and finds nothing.
  if (mask.empty()) return found;
  // The temporary that HostPath returns lives until the end of the statement, so its c_str stays
  // valid for opendir.
  DirectoryStream dir(::opendir(folder.empty() ? "." : HostPath(folder).c_str()));
  if (!dir) return found;
  // fstatat takes names relative to the open folder, so no path is joined again for each entry.
  int folderFd = ::dirfd(dir.get());
  while (dirent* entry = ::readdir(dir.get())) {
    if (!MatchesMask(entry->d_name, mask)) continue;
    auto record = Describe(folderFd, entry->d_name);
    if (record && Wanted(*record, attributes)) found.push_back(std::move(*record));
  }
  // readdir gives no particular order, so names are sorted without regard to case, and names that
  // differ only in case fall back to byte order.
  std::sort(found.begin(), found.end(), [](const TSearchRec& a, const TSearchRec& b) {
    int order = CompareText(a.Name, b.Name);
    return order != 0 ? order < 0 : a.Name < b.Name;
  });
  return found;
}
