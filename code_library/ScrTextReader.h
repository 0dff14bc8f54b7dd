// ScrTextReader: turns the plain text of an SCR file into entries of a document, under the
// document's owner filter and a name filter.
//
// Any text gives some document: every line its source hands out is taken whole, and it acts on
// every line until its source has nothing left.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "code_library/ScrLineSource.h"
#include "code_library/TextRules.h"

class TCodeElement;
class TSourceCode;

class ScrTextReader {
public:
  ScrTextReader(TSourceCode& document, ScrLineSource& lines);
  ScrTextReader(const ScrTextReader&) = delete;
  ScrTextReader& operator=(const ScrTextReader&) = delete;

  // Appends the entries that pass both filters (an empty name passes every name).
  void Read(std::string_view name);

private:
  void NextLine();
  bool UsedUp() const { return m_line.empty(); }
  LineKind Kind() const { return ClassifyLine(m_line); }
  bool InSection() const;
  void OpenSection();
  void Dispatch();
  void OnFunction();
  void OnCreator();
  void OnLines(LineKind kind);
  void OnCodeBlock(LineKind kind);
  void StartEntry(const char* creator, bool copyLinesOfCurrent);

  TSourceCode& m_document;
  ScrLineSource& m_lines;
  std::string m_name;
  std::string m_line;
  std::string m_filter;
  std::string m_owner;
  std::string m_function;
  std::string m_creator;
  std::string m_sectionCreator;
  bool m_accept = false;
  TCodeElement* m_current = nullptr;
  // The current entry until its first code block makes it join the list.
  std::unique_ptr<TCodeElement> m_pending;
};
