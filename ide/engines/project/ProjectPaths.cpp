// Paths that project.ini stores.
#include "engines/project/ProjectPaths.h"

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

bool IsInProjectFolder(const AnsiString& projectFile, const AnsiString& file) {
  const std::string folder = AbsoluteHostPath(HostPath(ExtractFilePath(projectFile)));
  const std::string path = AbsoluteHostPath(HostPath(file));
  if (folder == "/") return true;
  return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}
