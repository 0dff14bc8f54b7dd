// ScrTextWriter: owner sections in order of first appearance, each entry's header, its code.
#include "code_library/ScrTextWriter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "code_library/TCodeElement.h"
#include "code_library/TSourceCode.h"

std::string ScrTextWriter::Text() {
  m_text.clear();
  // The owners in order of first appearance, as OwnerList gives them; taken from the list
  // itself, since an empty owner would end a NameBuffer early and lose the sections after it.
  std::vector<std::string> owners;
  for (TCodeElement* e = m_document.FFirst; e; e = e->Next()) {
    if (std::find(owners.begin(), owners.end(), e->Owner()) == owners.end()) owners.push_back(e->Owner());
  }
  for (const std::string& owner : owners) WriteSection(owner.c_str());
  Line("// End");
  return m_text;
}

void ScrTextWriter::WriteSection(const char* owner) {
  Line("// Owner: ", owner);
  m_sectionCreatorWritten = false;
  m_sectionCreator.clear();
  const char* previousName = nullptr;
  for (TCodeElement* e = m_document.FFirst; e; e = e->Next()) {
    if (std::strcmp(e->Owner(), owner) != 0) continue;
    // An entry of the name written just before is read back as its variant: it needs no header.
    // Any other entry gets one, so that it never turns into a variant of a different name.
    if (previousName == nullptr || std::strcmp(previousName, e->CodeName()) != 0) WriteHeader(*e);
    WriteCode(*e);
    previousName = e->CodeName();
  }
}

void ScrTextWriter::WriteHeader(TCodeElement& e) {
  if (e.DCreator() && !m_sectionCreatorWritten) {
    Line("// Creator: ", e.DCreator());
    m_sectionCreator = e.DCreator();
    m_sectionCreatorWritten = true;
  }
  Line("// Function: ", e.CodeName());
  if (e.Creator() && !(m_sectionCreatorWritten && m_sectionCreator == e.Creator())) {
    Line("// Creator: ", e.Creator());
  }
  if (e.descLines() > 0) {
    Line("// Description");
    for (TCodeLine* line = e.Desc(1); line; line = line->Next()) Line(line->Text());
  }
  if (e.dataLines() > 0) {
    Line("// Data");
    for (TCodeLine* line = e.Data(1); line; line = line->Next()) Line(line->Text());
  }
}

void ScrTextWriter::WriteCode(TCodeElement& e) {
  switch (e.Type()) {
    case etCode: Line("// Code"); break;
    case etUnicode: Line("// Unicode"); break;
    case etAnsicode: Line("// Ansicode"); break;
    default: break;
  }
  // Walks the chain once, as Line(1) to Line(numLines()) would give the lines.
  TCodeLine* line = e.Line(1);
  for (unsigned long i = 1; line && i <= e.numLines(); ++i) {
    Line(line->Text());
    if (line->Next()) line = line->Next();
  }
}

void ScrTextWriter::Line(std::string_view keyword, const char* value) {
  m_text += keyword;
  m_text += value;
  m_text += "\r\n";
}

void ScrTextWriter::Line(std::string_view text) {
  m_text += text;
  m_text += "\r\n";
}
