// File-name and file-system helpers.
#include "rtl/SysUtils.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "rtl/HostPath.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsDelimiter(char c) { return IsSeparator(c) || c == ':'; }

// 0-based index of the last delimiter, or npos.
size_t LastDelimiter(std::string_view fileName) {
  for (size_t i = fileName.size(); i > 0; --i) {
    if (IsDelimiter(fileName[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}

// 0-based index of the "." that starts the extension, or npos.
size_t ExtensionStart(std::string_view fileName) {
  size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return dot;
  size_t delimiter = LastDelimiter(fileName);
  // A dot before the last delimiter belongs to a folder: "a.b\c" has no extension, while
  // "dir\.cfg" gives index 4, so ".cfg" is the extension.
  return (delimiter != std::string_view::npos && delimiter > dot) ? std::string_view::npos : dot;
}

// stat follows links, and only the S_IFMT bits are compared, so a link to a folder counts as a
// folder; an empty name is false before any mapping.
bool StatIs(std::string_view name, mode_t type, LetterCase letters = LetterCase::AnyCase) {
  struct stat st;
  return !name.empty() && ::stat(HostPath(name, letters).c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

// lstat compares device and inode, so two names that map to one entry (a change of case only, or a
// hard link) match; a symbolic link is compared as itself, not as its target.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Renames without replacing an existing file; false (errno EEXIST) when the target exists.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL or ENOSYS means this file system or kernel does not support the no-replace flag; any
  // other error, EEXIST included, is returned as it is.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // The file system cannot refuse by itself; a hard link can, for files.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  // The old name goes only after the new one exists, so the file never lacks a name; link itself
  // fails with EEXIST when the target exists.
  return ::unlink(from.c_str()) == 0;
}

}  // namespace

// "C:\a\b.txt" gives "C:\a\"; "C:x" gives "C:".
AnsiString ExtractFilePath(std::string_view fileName) {
  size_t at = LastDelimiter(fileName);
  return at == std::string_view::npos ? AnsiString() : AnsiString(fileName.substr(0, at + 1));
}

AnsiString ExtractFileName(std::string_view fileName) {
  size_t at = LastDelimiter(fileName);
  return AnsiString(at == std::string_view::npos ? fileName : fileName.substr(at + 1));
}

AnsiString ExtractFileExt(std::string_view fileName) {
  size_t dot = ExtensionStart(fileName);
  return dot == std::string_view::npos ? AnsiString() : AnsiString(fileName.substr(dot));
}

// "C:\a\b" gives "C:\a", because the char before "\" is no delimiter; "C:\x" gives "C:\", because
// ":" precedes it.
AnsiString ExtractFileDir(std::string_view fileName) {
  size_t at = LastDelimiter(fileName);
  if (at == std::string_view::npos) return {};
  // Keep the separator of a root: "\x" gives "\", "C:\x" gives "C:\".
  if (at > 0 && IsSeparator(fileName[at]) && !IsDelimiter(fileName[at - 1])) return AnsiString(fileName.substr(0, at));
  return AnsiString(fileName.substr(0, at + 1));
}

// The extension passed carries its own dot: "a.txt" with "" gives "a"; "a" with ".bak" gives
// "a.bak".
AnsiString ChangeFileExt(std::string_view fileName, std::string_view extension) {
  size_t dot = ExtensionStart(fileName);
  return AnsiString(dot == std::string_view::npos ? fileName : fileName.substr(0, dot)) + AnsiString(extension);
}

AnsiString IncludeTrailingBackslash(std::string_view path) {
  if (path.empty() || IsSeparator(path.back())) return AnsiString(path);
  return AnsiString(path) + "\\";
}

AnsiString JoinFilePath(std::string_view folder, std::string_view name) {
  if (folder.empty() || IsSeparator(folder.back())) return AnsiString(folder) + AnsiString(name);
  return AnsiString(folder) + "/" + AnsiString(name);
}

AnsiString ExcludeTrailingBackslash(std::string_view path) {
  if (path.empty() || !IsSeparator(path.back())) return AnsiString(path);
  // "C:\a\" gives "C:\a"; "\" stays "\" through ExtractFileDir's root rule.
  return ExtractFileDir(path);
}

bool FileExists(std::string_view fileName, LetterCase letters) { return StatIs(fileName, S_IFREG, letters); }

bool DirectoryExists(std::string_view folder, LetterCase letters) { return StatIs(folder, S_IFDIR, letters); }

bool CreateDir(std::string_view folder, LetterCase letters) {
  return !folder.empty() && ::mkdir(HostPath(folder, letters).c_str(), 0777) == 0;
}

bool ForceDirectories(std::string_view folder) {
  std::string host = HostPath(folder);
  if (host.empty()) return false;
  // Create every prefix that ends at a separator, then the whole path.
  for (size_t at = host.find('/', 1);; at = host.find('/', at + 1)) {
    std::string prefix = host.substr(0, at);
    // EEXIST is accepted for any existing component; when a file stands in the way, the final stat
    // rejects it.
    if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  struct stat st;
  return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(std::string_view fileName) {
  if (fileName.empty()) return false;
  return ::unlink(HostPath(fileName).c_str()) == 0;
}

bool RenameFile(std::string_view oldName, std::string_view newName) {
  if (oldName.empty() || newName.empty()) return false;
  std::string from = HostPath(oldName);
  std::string to = HostPath(newName);
  // Both names map to one file, so only the letter case of the new name differs from the old one.
  if (SameFile(from, to)) {
    // Only the letter case changes: the new name is the given one in the mapped folder.
    std::string folder = HostPath(ExtractFilePath(newName));
    std::string given = ExtractFileName(newName);
    to = folder.empty() ? given : (folder.back() == '/' ? folder : folder + "/") + given;
    if (to == from) return true;
    return ::rename(from.c_str(), to.c_str()) == 0;
  }
  return RenameNoReplace(from, to);
}

// Empty when the current folder no longer exists.
AnsiString GetCurrentDir() { return CurrentHostFolder(); }

bool SetCurrentDir(std::string_view folder) { return !folder.empty() && ::chdir(HostPath(folder).c_str()) == 0; }
