// Arbitrary text through the SCR text reader: every chain and the entry list stay consistently
// linked, every count matches its chain, and the document can be written out again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "code_library/Codevault.h"
#include "code_library/ScrTextReader.h"
#include "code_library/TextLineSource.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckChain(TCodeLine* head, unsigned long count) {
  unsigned long length = 0;
  TCodeLine* previous = nullptr;
  for (TCodeLine* line = head; line; previous = line, line = line->Next(), ++length) {
    Check(line->Prev() == previous);
  }
  Check(length == count);
}

// The head of the list, found through the name lists as a caller of the library would.
TCodeElement* FirstEntry(TSourceCode& doc) {
  for (int kind = etCode; kind <= etAnsicode; ++kind) {
    std::unique_ptr<char[]> names(doc.FunctionList(kind, const_cast<char*>("")));
    if (names[0] == '\0') continue;
    TCodeElement* e = doc.Block(names.get(), kind);
    Check(e != nullptr);
    while (e->Prev()) e = e->Prev();
    return e;
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TSourceCode doc(const_cast<char*>(""), const_cast<char*>(""));
  TextLineSource lines(text);
  ScrTextReader(doc, lines).Read("");

  unsigned long entries = 0;
  TCodeElement* previous = nullptr;
  for (TCodeElement* e = FirstEntry(doc); e; previous = e, e = e->Next(), ++entries) {
    Check(e->Prev() == previous);
    Check(e->Type() >= etCode && e->Type() <= etAnsicode);
    CheckChain(e->Line(1), e->numLines());
    CheckChain(e->Desc(1), e->descLines());
    CheckChain(e->Data(1), e->dataLines());
  }
  // Every entry in the list was counted; counted Function lines without code are not listed.
  Check(entries <= doc.numFunctions());

  unsigned long textSize = doc.CreateBuffer(nullptr);
  std::string out(textSize, '\0');
  Check(doc.CreateBuffer(out.data()) == textSize);
  return 0;
}
