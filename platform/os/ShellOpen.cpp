// The desktop "open" of programs, documents and folders.
#include "os/ShellOpen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "os/Process.h"
#include "os/ProcessCommandLine.h"
#include "rtl/HostPath.h"

namespace {

// Needs a regular file the caller may execute; a folder with its execute bit set fails S_ISREG and
// so goes on to be opened as a document.
bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> FindOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  // With PATH unset a fixed list is searched; an empty entry stands for the current folder, so
  // "/a::/b" tries /a/name, ./name and /b/name.
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    size_t end = folders.find(':');
    std::string folder(folders.substr(0, end));
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + std::string(name);
    if (IsExecutableFile(candidate)) return candidate;
    // The last entry has no colon after it, so the loop ends once that entry has been tried.
    if (end == std::string_view::npos) return std::nullopt;
    folders.remove_prefix(end + 1);
  }
}

// Only a name without any slash or backslash is looked up on PATH.
bool IsBareName(std::string_view file) { return file.find_first_of("/\\") == std::string_view::npos; }

Result<ShellStarted> StartDetached(const std::string& program, std::string_view parameters, std::string_view folder) {
  ProcessOptions options;
  options.program = program;
  options.arguments = std::string(parameters);
  options.folder = std::string(folder);
  options.session = ProcessSession::Detached;
  Result<std::unique_ptr<Process>> started = Process::Start(options);
  if (!started) return Unexpected(std::move(started).error());
  return ShellStarted{std::move(*started), program};
}

Unexpected<Failure> NothingToOpen() { return FailWithErrno(FailureKind::Missing, ENOENT); }

// A relative path gets the current folder in front of it; if getcwd fails, the path comes back
// unchanged.
std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char* cwd = ::getcwd(nullptr, 0);
  std::string result = cwd ? std::string(cwd) + "/" + path : path;
  std::free(cwd);
  return result;
}

}  // namespace

Result<ShellStarted> ShellOpen(std::string_view file, std::string_view parameters, std::string_view folder) {
  if (file.empty()) return NothingToOpen();
  std::string hostPath = HostPath(file);
  // An executable file wins over PATH, so a bare name that is executable in the current folder
  // runs from there; parameters go only to started programs.
  if (IsExecutableFile(hostPath)) return StartDetached(Absolute(hostPath), parameters, folder);
  if (Exists(hostPath)) {
    auto opener = FindOnPath("xdg-open");
    // xdg-open gets one quoted absolute path, so no name can read as one of its switches.
    if (!opener) return Fail(FailureKind::Missing, "there is no xdg-open to open it with");
    return StartDetached(*opener, QuoteCommandLineArgument(Absolute(hostPath), QuoteWhen::Always), folder);
  }
  // A bare name reaches this only when no such file exists here.
  if (IsBareName(file)) {
    if (auto program = FindOnPath(file)) return StartDetached(*program, parameters, folder);
  }
  return NothingToOpen();
}
