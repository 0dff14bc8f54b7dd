// Reading code libraries for the code-insertables window and the code-block insertion: one
// document per command, the opcode list's names and an entry's lines. Kept to this header, so
// the engine library itself does not link the code library; its users do.
#pragma once

#include <memory>
#include <vector>

#include "code_library/Codevault.h"
#include "rtl/AnsiString.h"
#include "rtl/Exception.h"
#include "rtl/HostPath.h"

// OpenCodeLibrary: a document for the file and owner filter (an empty filter takes every
// owner). A missing file gives an empty document; a corrupt one raises Exception, its message
// led by the file's host path ("/x/Modules/opcodes.scr: Read Error"), since the library's own
// texts do not say which of the libraries is damaged.
//
// FirstCodeEntryName: the name of the document's first entry of kind Code; empty when none.
//
// CodeEntryNames: the names the opcode list shows: from the first entry of kind Code on, in file
// order, entries of every kind and repeated names (variants) included, at most as many as the
// document read.
//
// CodeLinesOf, DataLinesOf: the texts of an entry's code lines and data lines, in order.
//
// CodeLinesOfEntry: the code lines of the first entry of kind Code with that name (case of
// letters ignored); empty when there is none.

inline std::unique_ptr<TSourceCode> OpenCodeLibrary(const AnsiString& fileName, const AnsiString& owner) {
  AnsiString file = fileName;
  AnsiString filter = owner;
  try {
    return std::make_unique<TSourceCode>(file.data(), filter.data());
  } catch (Exception& error) {
    error.Message = HostPath(fileName) + ": " + error.Message;
    throw;
  }
}

inline AnsiString FirstCodeEntryName(TSourceCode& library) {
  // The name buffer is handed to us; it is given back with the allocator that made it.
  std::unique_ptr<char[]> names(library.FunctionList());
  return names ? AnsiString(names.get()) : AnsiString();
}

inline std::vector<AnsiString> CodeEntryNames(TSourceCode& library) {
  std::vector<AnsiString> names;
  AnsiString first = FirstCodeEntryName(library);
  TCodeElement* entry = library.Block(first.data());
  for (unsigned long n = library.numFunctions(); n > 0 && entry != nullptr; --n) {
    names.emplace_back(entry->CodeName());
    entry = entry->Next();
  }
  return names;
}

namespace code_insert_detail {

// Walks the chain from its first line rather than asking for each line by number.
inline std::vector<AnsiString> Texts(unsigned long count, TCodeLine* line) {
  std::vector<AnsiString> texts;
  texts.reserve(count);
  for (; count > 0 && line != nullptr; --count, line = line->Next()) texts.emplace_back(line->Text());
  return texts;
}

}  // namespace code_insert_detail

inline std::vector<AnsiString> CodeLinesOf(TCodeElement& entry) {
  return code_insert_detail::Texts(entry.numLines(), entry.Line(1));
}

inline std::vector<AnsiString> DataLinesOf(TCodeElement& entry) {
  return code_insert_detail::Texts(entry.dataLines(), entry.Data(1));
}

inline std::vector<AnsiString> CodeLinesOfEntry(TSourceCode& library, const AnsiString& name) {
  AnsiString wanted = name;
  TCodeElement* entry = library.Block(wanted.data());
  return entry != nullptr ? CodeLinesOf(*entry) : std::vector<AnsiString>();
}
