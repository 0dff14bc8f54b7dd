// Message-dispatch tables.
#include "engines/project/ProjectMessageTables.h"

#include "rtl/TStringList.h"

namespace {

// A trimmed line of six characters or fewer leaves nothing after the lead, so its message is
// empty.
constexpr size_t kEntryLead = 6;

}  // namespace

MessageEntry ProjectMessageTables::ParseEntry(std::string_view line) {
  AnsiString rest = TrimLeft(line);
  // For "\tdd    2, OnCreate": trimming gives "dd    2, OnCreate", dropping six characters gives
  // "2, OnCreate", so the message is "2" and the handler "OnCreate".
  rest = TrimLeft(rest.size() > kEntryLead ? std::string_view(rest).substr(kEntryLead) : std::string_view());
  MessageEntry entry;
  auto comma = rest.find(',');
  if (comma == AnsiString::npos) {
    entry.Message = rest;
  } else {
    entry.Message = rest.substr(0, comma);
    entry.Handler = TrimLeft(std::string_view(rest).substr(comma + 1));
  }
  // The test comes after the split, so "-1" followed by a blank before the comma is kept as
  // written.
  if (entry.Message == "-1") entry.Message = "Default Handler";
  return entry;
}

std::vector<MessageTable> ProjectMessageTables::Parse(const TStringList& module) {
  std::vector<MessageTable> tables;
  const int count = module.Count();
  for (int i = 0; i < count; ++i) {
    // The marker must match exactly, case and blanks included; ";Table" on the last line gives no
    // table.
    if (module[i] != ";Table") continue;
    if (i + 1 >= count) break;
    MessageTable table;
    table.Name = module[i + 1];
    int line = i + 2;
    for (; line < count && module[line] != ";EndTable"; ++line) table.Entries.push_back(ParseEntry(module[line]));
    tables.push_back(std::move(table));
    if (line >= count) break;
  }
  return tables;
}

int ProjectMessageTables::FindHandlerLabel(const TStringList& module, std::string_view handler) {
  // Only a line that is exactly the handler followed by ":" matches; a label line with a trailing
  // comment or blanks is not found.
  return FindLineIgnoringCase(module, AnsiString(handler) + ":");
}

int FindLineIgnoringCase(const TStringList& lines, std::string_view text) { return lines.IndexOf(text); }
