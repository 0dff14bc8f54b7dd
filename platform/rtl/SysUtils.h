// File-name and file-system helpers the system's code calls by name. File names are split at "\",
// "/" and ":" as the system builds them; every call that touches the file system maps the name
// through HostPath, so an existing file is found without regard to case.
#pragma once

#include <string_view>

#include "rtl/AnsiString.h"
#include "rtl/HostPath.h"

// Everything up to and including the last "\", "/" or ":" ("" when there is none).
AnsiString ExtractFilePath(std::string_view fileName);
// Everything after the last "\", "/" or ":".
AnsiString ExtractFileName(std::string_view fileName);
// From the last "." of the file name on, "." included ("" when the name has none).
AnsiString ExtractFileExt(std::string_view fileName);
// The folder part without its trailing separator, except for a root ("\", "/", "C:\").
AnsiString ExtractFileDir(std::string_view fileName);
// Replaces the extension, or appends `extension` when the name has none.
AnsiString ChangeFileExt(std::string_view fileName, std::string_view extension);
// Adds a "\" unless the path already ends with "\" or "/"; an empty path stays empty.
AnsiString IncludeTrailingBackslash(std::string_view path);
// The name in the folder as the host writes paths: one "/" between them unless the folder is
// empty or already ends with "\" or "/".
AnsiString JoinFilePath(std::string_view folder, std::string_view name);
// Drops one trailing "\" or "/", unless that leaves a root.
AnsiString ExcludeTrailingBackslash(std::string_view path);

// A regular file (links followed).
bool FileExists(std::string_view fileName, LetterCase letters = LetterCase::AnyCase);
bool DirectoryExists(std::string_view folder, LetterCase letters = LetterCase::AnyCase);
// Creates one folder (its parent must exist); false when it could not, or when it exists.
bool CreateDir(std::string_view folder, LetterCase letters = LetterCase::AnyCase);
// Creates every missing folder on the way; true when the folder exists afterwards. Components
// that exist are found without regard to case; new ones get the names given.
bool ForceDirectories(std::string_view folder);
// Removes a file (never a folder); false when it could not.
bool DeleteFile(std::string_view fileName);
// Renames or moves a file; refuses (false) when another file already has the new name. A
// change of letter case only is allowed.
bool RenameFile(std::string_view oldName, std::string_view newName);

AnsiString GetCurrentDir();
bool SetCurrentDir(std::string_view folder);
