// TSourceCode: one SCR code library in memory, read with one owner filter.
#pragma once

#include <string>

#include "code_library/CodevaultExport.h"
#include "code_library/TCodeElement.h"

class LZAri;

class CODEVAULT_EXPORT TSourceCode {
public:
  // Reads the whole file at once. A file that cannot be opened gives an empty document; one that
  // opens and proves not to be a sound SCR file raises Exception. An empty owner means every owner.
  TSourceCode(char* fileName, char* owner);
  // Deletes every entry of the list.
  ~TSourceCode();
  TSourceCode(const TSourceCode&) = delete;
  TSourceCode& operator=(const TSourceCode&) = delete;

  char* fileName();
  // The number of entries the reader made.
  unsigned long numFunctions();
  // Appends e, which the document owns from then on; a null e is ignored.
  void Add(TCodeElement* e);
  // The first entry of that name (case of a to z and trailing blanks ignored) and kind, or null.
  TCodeElement* Block(char* name, int kind);
  TCodeElement* Block(char* name);
  // Names of the entries of one kind and owner, as a NameBuffer the caller owns (delete[]).
  char* FunctionList(int kind, char* owner);
  char* FunctionList(char* owner);
  char* FunctionList();
  // The distinct owners in order of first appearance, as a NameBuffer the caller owns.
  char* OwnerList();
  // 1 when s is among the strings of buffer that begin within its first len bytes.
  int FoundInBuffer(char* buffer, char* s, unsigned long len);
  // Reads the file again with a new owner filter (and a name filter) and appends what passes.
  void AddFromOther(char* owner, char* name);
  void AddFromOther(char* owner);

  // Reads the plain text from the decoder of the file being read; nothing without one.
  void BuildData(char* name);
  // The value of a keyword line into value, a field of 128 bytes: at most 127 characters.
  void FieldContents(char* line, char* value);
  // The document as plain text: with a null out only the size with its NUL, else written to out.
  unsigned long CreateBuffer(char* out);
  // Writes the document as a compressed SCR file; raises "Write Error" when the write fails,
  // which leaves a file already there as it was.
  void OutputSCR(char* fileName);

private:
  friend class ScrTextReader;
  friend class ScrTextWriter;

  CODEVAULT_INTERNAL void ReadFile(const char* name);
  CODEVAULT_INTERNAL void DeleteAfter(TCodeElement* last);

  std::string FFileName;
  std::string FOwnerFilter;
  TCodeElement* FFirst;
  LZAri* FDecoder;
  unsigned long FCount;
  TCodeElement* m_last;  // saves walking the list to append
};
