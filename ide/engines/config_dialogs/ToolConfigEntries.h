// The debugger and disassembler entries of the application INI as the Configure Tools dialog
// lists, limits and adds them: one key per entry, the description as key, the program as value.
#pragma once

#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/Result.h"

class TIniFile;

inline constexpr const char* kDebuggerSection = "External Tools Debuggers";
inline constexpr const char* kDisassemblerSection = "External Tools Disassemblers";

// A list row and the key it stands for; the text is key + ", " + value.
struct ToolEntryRow {
  AnsiString key;
  AnsiString text;
  bool operator==(const ToolEntryRow&) const = default;
};

// The rows of the keys in use (the first five positions, with a value), in file order.
std::vector<ToolEntryRow> ToolEntryRows(const TIniFile& appIni, std::string_view section);

// Whether another entry may be added: every key of the section counts, with a value or not.
bool ToolSectionHasRoom(const TIniFile& appIni, std::string_view section);

// Removes the entry: every line of its key, so that a second line of the same key in a file
// edited by hand cannot show through as the entry removed.
void RemoveToolEntry(TIniFile& appIni, std::string_view section, std::string_view key);

// Whether the two fields can make an entry that the file holds and reads back as typed: the file
// name must be more than blanks and the description must be able to be a key (more than blanks,
// no "=", not starting with ";" or "["). Else Refused, its message naming the rule broken.
Result<void> CheckToolEntry(std::string_view fileName, std::string_view description);
