// Code libraries for the tests, written through the library's own exported interface.
#pragma once

#include <string>
#include <vector>

#include "code_library/Codevault.h"

struct FixtureEntry {
  const char* owner;
  const char* name;
  int kind;
  std::vector<std::string> data;
  std::vector<std::string> code;
};

// Writes the entries, in order, as an SCR file. An entry that directly follows one of the same
// name and owner comes back as its variant.
inline void WriteLibrary(const std::string& path, const std::vector<FixtureEntry>& entries) {
  std::string nothing = path + ".none";
  char everyOwner[] = "";
  TSourceCode document(nothing.data(), everyOwner);
  for (const FixtureEntry& fixture : entries) {
    std::string name = fixture.name;
    std::string owner = fixture.owner;
    auto* entry = new TCodeElement(name.data(), owner.data());
    entry->Type(fixture.kind);
    for (std::string line : fixture.data) entry->AddData(line.data());
    for (std::string line : fixture.code) entry->InsertLine(0, line.data(), imAppend);
    document.Add(entry);
  }
  std::string target = path;
  document.OutputSCR(target.data());
}

// The plain text of a library read with an owner filter (empty: every owner).
inline std::string LibraryText(const std::string& path, const char* owner = "") {
  std::string file = path;
  std::string filter = owner;
  TSourceCode document(file.data(), filter.data());
  std::string text(document.CreateBuffer(nullptr), '\0');
  document.CreateBuffer(text.data());
  text.pop_back();
  return text;
}
