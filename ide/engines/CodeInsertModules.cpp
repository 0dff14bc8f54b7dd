// The code-insertable modules of a module folder.
#include "engines/CodeInsertModules.h"

#include <dirent.h>

#include <memory>

#include "rtl/Exception.h"
#include "rtl/FindFiles.h"
#include "rtl/HostPath.h"

namespace {

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

// The directory search gives no entries for a folder it cannot read; a module list must tell
// that apart from an empty folder.
bool CanList(const AnsiString& folder) {
  std::unique_ptr<DIR, DirCloser> dir(::opendir(HostPath(folder).c_str()));
  return dir != nullptr;
}

}  // namespace

std::vector<AnsiString> ListInsertableModules(const AnsiString& folder) {
  if (folder.empty() || !CanList(folder)) throw EInOutError("Cannot list the folder " + folder);
  std::vector<AnsiString> names;
  for (const TSearchRec& entry : FindEntries(folder + "\\" + InsertableModuleMask, faArchive | faReadOnly)) {
    names.push_back(entry.Name);
  }
  return names;
}

AnsiString InsertableModulePath(const AnsiString& folder, const AnsiString& name) {
  if (name.empty()) return {};
  return folder + "\\" + name;
}
