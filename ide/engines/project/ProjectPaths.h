// Paths that project.ini stores: relative ones are relative to the project's own folder (the
// folder of its project.ini), so a project opens wherever the current folder happens to be.
#pragma once

#include <string_view>

#include "rtl/AnsiString.h"

// True for "/x", "\x" and "C:..." names.
bool IsAbsoluteProjectPath(std::string_view path);

// The stored path as the file system should see it: an absolute or empty one unchanged, a
// relative one joined to the folder of `projectFile`.
AnsiString ResolveProjectPath(const AnsiString& projectFile, const AnsiString& stored);

// Whether `file` (a path to use, as ResolveProjectPath gives it) lies in the folder of
// `projectFile` or below it, judged on where both lead once every symbolic link on the way is
// followed (the file's own name included, since a write goes through it): a link inside the
// project folder that points out of it leads outside. A path whose links cannot be followed
// counts as outside.
bool IsInProjectFolder(const AnsiString& projectFile, const AnsiString& file);

// The name the project manager's Add stores for a chosen module file: for a file in the project
// folder its bare name, for one below it its path from that folder ("/" between the folders),
// so the entry goes with the project folder when that moves; for any other file the path as
// chosen. The folders are compared with their links followed, so ResolveProjectPath of the
// stored name leads to the chosen file.
AnsiString StoredModuleName(const AnsiString& projectFile, const AnsiString& chosen);
