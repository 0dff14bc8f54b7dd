// ScrTextReader: owner sections, entries, description, data and code blocks, and variants.
#include "code_library/ScrTextReader.h"

#include "code_library/TCodeElement.h"
#include "code_library/TSourceCode.h"
#include "rtl/AnsiString.h"

namespace {

bool IsCodeBlock(LineKind kind) { return kind == lkCode || kind == lkUnicode || kind == lkAnsicode; }

int ElementTypeOf(LineKind kind) {
  switch (kind) {
    case lkUnicode: return etUnicode;
    case lkAnsicode: return etAnsicode;
    default: return etCode;
  }
}

}  // namespace

ScrTextReader::ScrTextReader(TSourceCode& document, ScrLineSource& lines) : m_document(document), m_lines(lines) {}

// An empty name accepts entries from the start; lines before the first owner line, and whole
// sections the owner filter turns away, are skipped here one line at a time.
void ScrTextReader::Read(std::string_view name) {
  m_name = name;
  m_accept = m_name.empty();
  m_filter = UpperCase(m_document.FOwnerFilter);
  NextLine();
  while (!UsedUp()) {
    if (Kind() == lkOwner)
      OpenSection();
    else
      NextLine();
  }
}

void ScrTextReader::NextLine() { m_lines.ReadLine(m_line); }

// With no owner filter on the document, the filter is set to each section's own owner, so every
// section is read; otherwise both sides are compared upper-cased, so the case of an owner does not
// matter.
void ScrTextReader::OpenSection() {
  m_owner = FieldValue(UpperCase(m_line));
  m_function.clear();
  m_sectionCreator.clear();
  if (m_document.FOwnerFilter.empty()) m_filter = m_owner;
  NextLine();
  if (m_owner == m_filter) Dispatch();
}

void ScrTextReader::Dispatch() {
  for (;;) {
    if (UsedUp()) return;
    LineKind kind = Kind();
    switch (kind) {
      case lkOwner:
      case lkEnd: return;
      case lkFunction: OnFunction(); break;
      case lkCreator: OnCreator(); break;
      case lkDescription:
      case lkData: OnLines(kind); break;
      case lkCode:
      case lkUnicode:
      case lkAnsicode: OnCodeBlock(kind); break;
      default: NextLine(); break;
    }
  }
}

// The entry creator is cleared so that one from the previous function does not carry over; a
// creator given before any function line reaches the new entry as its DCreator.
void ScrTextReader::OnFunction() {
  m_creator.clear();
  m_function = FieldValue(m_line);
  m_accept = m_name.empty() || m_name == m_function;
  if (m_accept) {
    StartEntry(nullptr, false);
    if (!m_sectionCreator.empty()) m_current->DCreator(MutableText(m_sectionCreator));
  }
  NextLine();
}

// Before the section's first function line a creator belongs to the whole section; after it, to
// the current entry.
void ScrTextReader::OnCreator() {
  m_creator = FieldValue(m_line);
  if (m_function.empty())
    m_sectionCreator = m_creator;
  else if (m_accept && m_current)
    m_current->Creator(MutableText(m_creator));
  NextLine();
}

void ScrTextReader::OnLines(LineKind kind) {
  NextLine();
  // Text lines of an entry that is not taken are left for Dispatch, which skips them one at a
  // time.
  if (!m_accept || m_current == nullptr) return;
  while (!UsedUp() && Kind() == lkText) {
    if (kind == lkDescription)
      m_current->AddDesc(MutableText(m_line));
    else
      m_current->AddData(MutableText(m_line));
    NextLine();
  }
}

void ScrTextReader::OnCodeBlock(LineKind kind) {
  NextLine();
  if (!m_accept || m_current == nullptr) return;
  if (m_creator.empty() && !m_sectionCreator.empty()) m_current->Creator(MutableText(m_sectionCreator));
  while (!UsedUp() && Kind() == lkText) {
    m_current->InsertLine(0, MutableText(m_line), imAppend);
    NextLine();
  }
  m_current->Type(ElementTypeOf(kind));
  // Only an entry's first block finds m_pending set; a later block of it, not straight after (say
  // after a Data section), appends to the entry already listed and sets its type again.
  if (m_pending) m_document.Add(m_pending.release());
  // A code block straight after another one of the same entry is a variant of that entry.
  if (!UsedUp() && IsCodeBlock(Kind())) StartEntry(m_creator.c_str(), true);
}

// A variant starts with copies of the description and data lines of the entry before it; the new
// entry stays pending until its own code block lists it.
void ScrTextReader::StartEntry(const char* creator, bool copyLinesOfCurrent) {
  auto entry = std::make_unique<TCodeElement>(MutableText(m_function), MutableText(m_filter));
  if (creator) entry->Creator(MutableText(creator));
  if (copyLinesOfCurrent) {
    for (TCodeLine* line = m_current->Desc(1); line; line = line->Next()) {
      entry->AddDesc(line->Text());
    }
    for (TCodeLine* line = m_current->Data(1); line; line = line->Next()) {
      entry->AddData(line->Text());
    }
  }
  ++m_document.FCount;
  m_pending = std::move(entry);
  m_current = m_pending.get();
}
