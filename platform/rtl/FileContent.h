// Whole files as bytes: reading one at once, and saves that never leave a half-written file behind
// (the bytes go to a temporary file in the same folder, which is then renamed over the target).
#pragma once

#include <string_view>

#include "rtl/AnsiString.h"

// Replaces the content of `fileName` (a system path, mapped through HostPath) with `bytes`.
// The new file keeps the permissions of the file it replaces (a new file gets the usual ones);
// when `fileName` is a symbolic link, the link stays and its target is replaced. The folder is
// not created. On failure the old file is untouched, the temporary file is removed and
// EWriteError "Unable to write to %s" is raised with `fileName`.
void WriteFileAtomically(const AnsiString& fileName, std::string_view bytes);

enum class ReadResult { Read, Missing, Unreadable };

// Reads all of `fileName` (a system path, mapped through HostPath) into `bytes`. Missing means
// the file or a folder on its way does not exist; Unreadable is any other failure.
ReadResult ReadWholeFile(const AnsiString& fileName, AnsiString& bytes);

// Writes `bytes` over `fileName` in place, as the class library's file streams do: EFCreateError
// "Cannot create file %s" when it cannot be opened, EWriteError "Unable to write to %s" when
// writing fails.
void WriteWholeFile(const AnsiString& fileName, std::string_view bytes);
// Reads all of `fileName`; EFOpenError "Cannot open file %s" when it cannot be read.
AnsiString LoadWholeFile(const AnsiString& fileName);
