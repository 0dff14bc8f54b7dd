// TCodeLine: one text line of an entry, doubly linked to its neighbours.
#pragma once

#include <memory>

#include "code_library/CodevaultExport.h"

class CODEVAULT_EXPORT TCodeLine {
public:
  // Keeps a copy of text without its trailing blanks (bytes up to 0x20 and 0x80 to 0xFF).
  explicit TCodeLine(char* text);
  ~TCodeLine();
  TCodeLine(const TCodeLine&) = delete;
  TCodeLine& operator=(const TCodeLine&) = delete;

  char* Text();
  TCodeLine* Next();
  TCodeLine* Prev();
  // Set this line's own link only; the other line is not touched.
  void Next(TCodeLine* line);
  void Prev(TCodeLine* line);

private:
  std::unique_ptr<char[]> FText;
  TCodeLine* FNext;
  TCodeLine* FPrev;
};
