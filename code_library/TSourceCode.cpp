// TSourceCode: the entry list, its lookups and name lists, and reading and writing the file.
#include "code_library/TSourceCode.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "code_library/LZAri.h"
#include "code_library/ScrTextReader.h"
#include "code_library/ScrTextWriter.h"
#include "code_library/TextRules.h"
#include "rtl/AnsiString.h"
#include "rtl/HostPath.h"
#include "rtl/ScopeExit.h"

namespace {

// A NameBuffer: the strings, each with its NUL, and one more NUL; made with new[].
char* MakeNameBuffer(const std::string& strings) {
  // The size counts one byte past the names, since each name already carries its own NUL. That
  // byte ends the list, so no entries give a buffer holding a single NUL.
  char* buffer = new char[strings.size() + 1];
  std::memcpy(buffer, strings.data(), strings.size());
  buffer[strings.size()] = '\0';
  return buffer;
}

// Each string in strings must end in its NUL, as the lists built here do. For example, with
// "A\0B\0" and s "B", the loop compares "A" at 0, then "B" at 2, and returns true.
bool HoldsString(std::string_view strings, std::string_view s) {
  size_t at = 0;
  while (at < strings.size()) {
    size_t end = strings.find('\0', at);
    if (strings.substr(at, end - at) == s) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace

TSourceCode::TSourceCode(char* fileName, char* owner)
    : FFileName(fileName ? fileName : ""),
      FOwnerFilter(owner ? owner : ""),
      FFirst(nullptr),
      FDecoder(nullptr),
      FCount(0),
      m_last(nullptr) {
  // A constructor that throws never runs the destructor, so the entries read before the failure
  // are deleted here before the exception goes on.
  try {
    ReadFile("");
  } catch (...) {
    DeleteAfter(nullptr);
    throw;
  }
}

TSourceCode::~TSourceCode() { DeleteAfter(nullptr); }

char* TSourceCode::fileName() { return MutableText(FFileName); }

unsigned long TSourceCode::numFunctions() { return FCount; }

void TSourceCode::Add(TCodeElement* e) {
  if (e == nullptr) return;
  // The walk starts at m_last rather than FFirst, so appending costs one step unless entries were
  // linked on after m_last.
  TCodeElement* tail = m_last ? m_last : FFirst;
  while (tail && tail->Next()) tail = tail->Next();
  if (tail)
    tail->Next(e);
  else
    FFirst = e;
  // Both of e's links are overwritten, so e must not still sit in another list.
  e->Prev(tail);
  e->Next(nullptr);
  m_last = e;
}

TCodeElement* TSourceCode::Block(char* name, int kind) {
  // Only the query is trimmed; both sides are upper-cased. For example, "abc  " finds an entry
  // named "ABC" or "abc".
  std::string query = UpperCase(TrimmedRight(name ? name : "", IsBlankOrNonAscii));
  for (TCodeElement* e = FFirst; e; e = e->Next()) {
    if (e->Type() == kind && UpperCase(e->CodeName()) == query) return e;
  }
  return nullptr;
}

TCodeElement* TSourceCode::Block(char* name) { return Block(name, etCode); }

char* TSourceCode::FunctionList(int kind, char* owner) {
  std::string wanted = UpperCase(owner ? owner : "");
  std::string names;
  for (TCodeElement* e = FFirst; e; e = e->Next()) {
    if (e->Type() != kind) continue;
    // An empty owner lists every entry of the kind.
    if (!wanted.empty() && wanted != e->Owner()) continue;
    names += e->CodeName();
    names += '\0';
  }
  return MakeNameBuffer(names);
}

char* TSourceCode::FunctionList(char* owner) { return FunctionList(etCode, owner); }

char* TSourceCode::FunctionList() { return FunctionList(etCode, MutableText("")); }

char* TSourceCode::OwnerList() {
  std::string owners;
  for (TCodeElement* e = FFirst; e; e = e->Next()) {
    // Each owner is looked up in the names gathered so far, so the first appearance decides the
    // order.
    if (HoldsString(owners, e->Owner())) continue;
    owners += e->Owner();
    owners += '\0';
  }
  return MakeNameBuffer(owners);
}

int TSourceCode::FoundInBuffer(char* buffer, char* s, unsigned long len) {
  if (buffer == nullptr || s == nullptr) return 0;
  // The walk steps by each string's length plus its NUL. With "ab\0c\0" and len 3, it checks only
  // "ab", because "c" begins at 3.
  for (unsigned long at = 0; at < len; at += std::strlen(buffer + at) + 1) {
    if (std::strcmp(buffer + at, s) == 0) return 1;
  }
  return 0;
}

void TSourceCode::AddFromOther(char* owner, char* name) {
  // The new owner filter stays in force after the call.
  FOwnerFilter = owner ? owner : "";
  // The old tail and count are kept so that a failed read deletes only the entries it appended and
  // restores the count.
  TCodeElement* last = m_last ? m_last : FFirst;
  while (last && last->Next()) last = last->Next();
  unsigned long count = FCount;
  try {
    ReadFile(name ? name : "");
  } catch (...) {
    DeleteAfter(last);
    FCount = count;
    throw;
  }
}

void TSourceCode::AddFromOther(char* owner) { AddFromOther(owner, MutableText("")); }

void TSourceCode::BuildData(char* name) {
  // FDecoder is set only while ReadFile runs, so BuildData does nothing outside it.
  if (FDecoder == nullptr) return;
  ScrTextReader reader(*this, *FDecoder);
  reader.Read(name ? name : "");
}

void TSourceCode::FieldContents(char* line, char* value) {
  if (value == nullptr) return;
  std::string field = FieldValue(line ? line : "");
  // At most 127 characters are copied, so the value and its NUL fit a field of 128 bytes.
  size_t length = std::min<size_t>(field.size(), 127);
  std::memcpy(value, field.data(), length);
  value[length] = '\0';
}

unsigned long TSourceCode::CreateBuffer(char* out) {
  std::string text = ScrTextWriter(*this).Text();
  if (out) {
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
  }
  // The size with its NUL comes back either way, so a caller can size out with a null call first.
  return text.size() + 1;
}

void TSourceCode::OutputSCR(char* fileName) {
  std::string text = ScrTextWriter(*this).Text();
  LZAri::WriteFile(fileName ? fileName : "", text);
}

void TSourceCode::ReadFile(const char* name) {
  // A file that cannot be opened, or is no regular file (a folder, a FIFO, a device), makes an
  // empty document.
  std::unique_ptr<LZAri> decoder = LZAri::Open(HostPath(FFileName));
  if (decoder == nullptr) return;
  FDecoder = decoder.get();
  // FDecoder is reset on every exit, so it never points at the decoder freed when decoder goes out
  // of scope.
  ScopeExit clear([this] { FDecoder = nullptr; });
  BuildData(MutableText(name));
}

void TSourceCode::DeleteAfter(TCodeElement* last) {
  // A null last empties the whole list. m_last becomes last, so Add carries on from there.
  TCodeElement* e = last ? last->Next() : FFirst;
  if (last)
    last->Next(nullptr);
  else
    FFirst = nullptr;
  while (e) {
    TCodeElement* next = e->Next();
    delete e;
    e = next;
  }
  m_last = last;
}
