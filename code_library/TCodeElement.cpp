// TCodeElement: strings, kind, links and the three line chains of one entry.
#include "code_library/TCodeElement.h"

#include "code_library/TextRules.h"

// A null name or owner is stored as an empty string, so CodeName and Owner never give null.
TCodeElement::TCodeElement(char* name, char* owner)
    : FName(CopyText(name ? name : "")),
      FNext(nullptr),
      FPrev(nullptr),
      FLines(nullptr),
      FData(nullptr),
      FOwner(CopyText(owner ? owner : "")),
      FNumLines(0),
      FDescLines(0),
      FDataLines(0),
      FDesc(nullptr),
      FType(etCode),
      m_linesTail(nullptr),
      m_dataTail(nullptr),
      m_descTail(nullptr) {}

// Each chain is freed by following Next from its head, so lines linked on by hand are freed too.
TCodeElement::~TCodeElement() {
  DeleteFrom(FLines);
  DeleteFrom(FData);
  DeleteFrom(FDesc);
}

char* TCodeElement::CodeName() { return FName.get(); }
char* TCodeElement::Owner() { return FOwner.get(); }
char* TCodeElement::Creator() { return FCreator.get(); }
char* TCodeElement::DCreator() { return FDCreator.get(); }
void TCodeElement::Creator(char* text) { FCreator = CopyText(text); }
void TCodeElement::DCreator(char* text) { FDCreator = CopyText(text); }
int TCodeElement::Type() { return FType; }
void TCodeElement::Type(int kind) { FType = kind; }

TCodeElement* TCodeElement::Next() { return FNext; }
TCodeElement* TCodeElement::Prev() { return FPrev; }
void TCodeElement::Next(TCodeElement* e) { FNext = e; }
void TCodeElement::Prev(TCodeElement* e) { FPrev = e; }

unsigned long TCodeElement::numLines() { return FNumLines; }
unsigned long TCodeElement::descLines() { return FDescLines; }
unsigned long TCodeElement::dataLines() { return FDataLines; }

TCodeLine* TCodeElement::Line(unsigned long n) { return LineOf(FLines, n); }
TCodeLine* TCodeElement::Desc(unsigned long n) { return LineOf(FDesc, n); }
TCodeLine* TCodeElement::Data(unsigned long n) { return LineOf(FData, n); }

void TCodeElement::AddDesc(char* text) { Append(DescChain(), new TCodeLine(text)); }
void TCodeElement::AddData(char* text) { Append(DataChain(), new TCodeLine(text)); }

// Appending ignores n, and so does an empty code chain in any mode; otherwise n is clamped by
// LineOf, so with three lines InsertLine(5, text, imBefore) puts the new line before the third.
void TCodeElement::InsertLine(unsigned long n, char* text, int mode) {
  if (mode != imAppend && mode != imBefore && mode != imAfter) return;
  Chain chain = CodeChain();
  if (FLines == nullptr || mode == imAppend) {
    Append(chain, new TCodeLine(text));
    return;
  }
  TCodeLine* at = Line(n);
  TCodeLine* line = new TCodeLine(text);
  if (mode == imBefore) {
    TCodeLine* before = at->Prev();
    line->Prev(before);
    line->Next(at);
    at->Prev(line);
    if (before)
      before->Next(line);
    else
      FLines = line;
  } else {
    // Inserting after the last line makes the new line the tail, which Append starts its walk
    // from.
    TCodeLine* after = at->Next();
    line->Prev(at);
    line->Next(after);
    at->Next(line);
    if (after)
      after->Prev(line);
    else
      m_linesTail = line;
  }
  ++FNumLines;
}

// The line and every line after it in the chain where it is found are deleted; chains are searched
// code, description, data, and a line in none of them is left alone.
void TCodeElement::DeleteLines(TCodeLine* line) {
  if (line == nullptr) return;
  for (Chain chain : {CodeChain(), DescChain(), DataChain()}) {
    TCodeLine* before = nullptr;
    for (TCodeLine* at = chain.head; at; before = at, at = at->Next()) {
      if (at == line) {
        Cut(chain, before, line);
        return;
      }
    }
  }
}

TCodeElement::Chain TCodeElement::CodeChain() { return {FLines, m_linesTail, FNumLines}; }
TCodeElement::Chain TCodeElement::DescChain() { return {FDesc, m_descTail, FDescLines}; }
TCodeElement::Chain TCodeElement::DataChain() { return {FData, m_dataTail, FDataLines}; }

// Positions count from 1 and are clamped: n of 0 or 1 gives the head, and n past the end gives the
// last line, so only an empty chain gives null.
TCodeLine* TCodeElement::LineOf(TCodeLine* head, unsigned long n) {
  TCodeLine* line = head;
  for (unsigned long position = 1; line && n > position && line->Next(); ++position) {
    line = line->Next();
  }
  return line;
}

void TCodeElement::Append(Chain chain, TCodeLine* line) {
  TCodeLine* tail = chain.tail ? chain.tail : chain.head;
  // Lines linked on by hand through TCodeLine::Next still count as the chain's end.
  while (tail && tail->Next()) tail = tail->Next();
  if (tail) {
    tail->Next(line);
    line->Prev(tail);
  } else {
    chain.head = line;
  }
  // The count rises by one per call, whatever lines were found linked past the stored tail.
  chain.tail = line;
  ++chain.count;
}

void TCodeElement::DeleteFrom(TCodeLine* line) {
  while (line) {
    TCodeLine* next = line->Next();
    delete line;
    line = next;
  }
}

// Cutting ends the chain at before, frees line and all after it, and recounts what is left by
// walking from the head.
void TCodeElement::Cut(Chain chain, TCodeLine* before, TCodeLine* line) {
  if (before)
    before->Next(nullptr);
  else
    chain.head = nullptr;
  DeleteFrom(line);
  chain.tail = before;
  chain.count = 0;
  for (TCodeLine* at = chain.head; at; at = at->Next()) ++chain.count;
}
