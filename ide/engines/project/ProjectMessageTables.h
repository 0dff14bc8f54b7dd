// The message-dispatch tables of a project's main procedure module, and where a handler's code
// starts. A table runs from a line ";Table" (the next line names it) to a line ";EndTable"; each
// line between is an entry: a six-character lead, the message, a comma, the handler.
#pragma once

#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"

class TStringList;

struct MessageEntry {
  AnsiString Message;  // "Default Handler" for the message -1
  AnsiString Handler;
};

struct MessageTable {
  AnsiString Name;
  std::vector<MessageEntry> Entries;
};

class ProjectMessageTables {
public:
  // Every table in file order. Every line is tested for ";Table", those inside a table too. A
  // file that ends inside a table keeps the entries read so far and ends the scan.
  static std::vector<MessageTable> Parse(const TStringList& module);

  // One entry line: blanks and control characters dropped, then the six-character lead, then
  // blanks again; the message is the text before the first comma (blanks before the comma kept),
  // the handler the text after it with leading blanks dropped. A line without a comma is all
  // message and has no handler.
  static MessageEntry ParseEntry(std::string_view line);

  // The index of the handler's label line ("<handler>:" alone on its line, letter case ignored),
  // or -1.
  static int FindHandlerLabel(const TStringList& module, std::string_view handler);
};

// The index of the first line equal to `text` without regard to ASCII case, or -1: where a
// handler's code starts, and where the project manager's view of a resource script begins.
// It is the list's IndexOf, so `lines` is an unsorted list (a file's lines): a sorted one is
// searched with its own comparison.
int FindLineIgnoringCase(const TStringList& lines, std::string_view text);
