// Paths that project.ini stores.
#include "engines/project/ProjectPaths.h"

#include <optional>
#include <string>

#include "rtl/HostPath.h"
#include "rtl/SysUtils.h"

bool IsAbsoluteProjectPath(std::string_view path) {
  if (path.empty()) return false;
  if (path[0] == '/' || path[0] == '\\') return true;
  return path.size() >= 2 && path[1] == ':';
}

AnsiString ResolveProjectPath(const AnsiString& projectFile, const AnsiString& stored) {
  if (stored.empty() || IsAbsoluteProjectPath(stored)) return stored;
  return ExtractFilePath(projectFile) + stored;
}

namespace {

// The rest of `path` below `folder`, both absolute host paths; nothing when it is not below.
std::optional<std::string> Below(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.empty()) return std::nullopt;
  const std::string prefix = folder == "/" ? folder : folder + "/";
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return path.substr(prefix.size());
}

std::string ProjectFolderOf(const AnsiString& projectFile) {
  return ResolvedHostPath(HostPath(ExtractFilePath(projectFile)));
}

}  // namespace

bool IsInProjectFolder(const AnsiString& projectFile, const AnsiString& file) {
  // Where the links lead, not how the names read: a link in the project folder can point out
  // of it, and a write follows it there.
  return Below(ProjectFolderOf(projectFile), ResolvedHostPath(HostPath(file))).has_value();
}

AnsiString StoredModuleName(const AnsiString& projectFile, const AnsiString& chosen) {
  const std::string file = HostPath(chosen, LetterCase::AsGiven);
  const std::string folder = ProjectFolderOf(projectFile);
  // The file's own name stays as chosen, also when it is a link: only its folder is followed.
  const std::string fileFolder = ResolvedHostPath(ExtractFileDir(file).empty() ? "." : ExtractFileDir(file));
  const AnsiString name = ExtractFileName(file);
  if (name.empty() || folder.empty()) return chosen;
  if (fileFolder == folder) return name;
  if (auto below = Below(folder, fileFolder)) return *below + "/" + name;
  return chosen;
}
