// Host-path mapping.
#include "rtl/HostPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/DirectoryStream.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of folder `dir` whose name equals `name` without regard to ASCII case, or `name`.
std::string FindEntry(const std::string& dir, const std::string& name) {
  std::string candidate = (dir == "/" ? "/" : dir + "/") + name;
  if (dir.empty()) candidate = name;
  if (Exists(candidate)) return name;
  DirectoryStream handle(::opendir(dir.empty() ? "." : dir.c_str()));
  if (!handle) return name;
  std::string best;
  while (dirent* entry = ::readdir(handle.get())) {
    std::string entryName = entry->d_name;
    if (SameText(entryName, name) && (best.empty() || entryName < best)) best = entryName;
  }
  return best.empty() ? name : best;
}

}  // namespace

std::string HostPath(std::string_view systemPath, LetterCase letters) {
  std::string slashed(systemPath);
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  bool absolute = !slashed.empty() && slashed[0] == '/';
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= slashed.size()) {
    size_t end = slashed.find('/', start);
    if (end == std::string::npos) end = slashed.size();
    if (end > start) parts.push_back(slashed.substr(start, end - start));
    start = end + 1;
  }
  bool trailingSlash = slashed.size() > 1 && slashed.back() == '/';

  std::string result = absolute ? "/" : "";
  // Most paths already name every component as it is spelled on disk; when the path exists as
  // given, each component is its own match, and one look-up stands for one or two per component.
  // A name used as given needs no look-up at all.
  if (!parts.empty()) {
    std::string given = result;
    for (const auto& part : parts) {
      if (!given.empty() && given != "/") given += "/";
      given += part;
    }
    if (letters == LetterCase::AsGiven || Exists(given)) {
      if (trailingSlash) given += "/";
      return given;
    }
  }
  bool missing = false;
  for (const auto& part : parts) {
    bool asGiven = missing || letters == LetterCase::AsGiven || part == "." || part == "..";
    std::string name = asGiven ? part : FindEntry(result, part);
    if (!Exists((result.empty() ? "" : (result == "/" ? "/" : result + "/")) + name)) missing = true;
    if (!result.empty() && result != "/") result += "/";
    result += name;
  }
  if (result.empty()) result = absolute ? "/" : (slashed.empty() ? "" : ".");
  if (trailingSlash && result != "/") result += "/";
  return result;
}

std::string CurrentHostFolder() {
  std::string buffer(4096, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

std::string AbsoluteHostPath(std::string_view hostPath) {
  std::string whole(hostPath);
  if (!whole.starts_with('/')) {
    std::string current = CurrentHostFolder();
    if (current.empty()) return whole;
    whole = current + "/" + whole;
  }
  std::vector<std::string_view> parts;
  std::string_view rest = whole;
  while (!rest.empty()) {
    std::size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string clean;
  for (std::string_view part : parts) {
    clean += '/';
    clean += part;
  }
  return clean.empty() ? "/" : clean;
}

std::string ResolvedHostPath(std::string_view hostPath) {
  // A chain longer than this is a loop; the host's own limit is of the same order.
  constexpr int kMaxLinkHops = 40;
  std::string whole(hostPath);
  if (!whole.starts_with('/')) {
    std::string current = CurrentHostFolder();
    if (current.empty()) return {};
    whole = current + "/" + whole;
  }
  // The components still to walk, the next one last.
  std::vector<std::string> pending;
  auto push = [&pending](std::string_view path) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
      std::size_t slash = std::min(path.find('/', start), path.size());
      if (slash > start) parts.emplace_back(path.substr(start, slash - start));
      start = slash + 1;
    }
    pending.insert(pending.end(), parts.rbegin(), parts.rend());
  };
  push(whole);
  std::string resolved;
  int hops = 0;
  while (!pending.empty()) {
    std::string part = std::move(pending.back());
    pending.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      // Back to the folder above; "resolved" is empty (the root) or starts with "/".
      resolved.resize(std::min(resolved.size(), resolved.rfind('/')));
      continue;
    }
    std::string candidate = resolved + "/" + part;
    struct stat st;
    if (::lstat(candidate.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      resolved = std::move(candidate);
      continue;
    }
    if (++hops > kMaxLinkHops) return {};
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
    ssize_t got = ::readlink(candidate.c_str(), target.data(), target.size());
    if (got < 0 || static_cast<std::size_t>(got) >= target.size()) return {};
    target.resize(static_cast<std::size_t>(got));
    // The link's text stands in its place: from the root when absolute, else from its folder.
    if (target.starts_with('/')) resolved.clear();
    push(target);
  }
  return resolved.empty() ? "/" : resolved;
}
