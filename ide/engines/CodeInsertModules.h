// The code-insertable modules of a module folder: its files that match "*.ins".
#pragma once

#include <vector>

#include "rtl/AnsiString.h"

// The mask a module folder's list shows.
inline constexpr const char* InsertableModuleMask = "*.ins";

// The names of the folder's files that match the mask without regard to case, in the order the
// folder lists them. EInOutError "Cannot list the folder %s" when the folder does not exist or
// cannot be read.
std::vector<AnsiString> ListInsertableModules(const AnsiString& folder);

// The folder, a backslash and the name; empty when no name is selected.
AnsiString InsertableModulePath(const AnsiString& folder, const AnsiString& name);
