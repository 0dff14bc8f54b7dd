// TCodeElement: one code-library entry with its owner, creators, kind and three line chains.
#pragma once

#include <memory>

#include "code_library/CodevaultExport.h"
#include "code_library/TCodeLine.h"

// Code kinds of an entry: the block keyword its code lines stood under.
enum ElementType { etCode = 0, etUnicode = 1, etAnsicode = 2 };
// Where InsertLine puts the new line.
enum InsertMode { imAppend = 0, imBefore = 1, imAfter = 2 };

class CODEVAULT_EXPORT TCodeElement {
public:
  // Keeps copies of name and owner exactly as given.
  TCodeElement(char* name, char* owner);
  // Deletes the entry's strings and chains; does not unlink it from a list.
  ~TCodeElement();
  TCodeElement(const TCodeElement&) = delete;
  TCodeElement& operator=(const TCodeElement&) = delete;

  char* CodeName();
  char* Owner();
  char* Creator();
  char* DCreator();
  // A null text clears the field.
  void Creator(char* text);
  void DCreator(char* text);
  int Type();
  void Type(int kind);

  TCodeElement* Next();
  TCodeElement* Prev();
  // Set this entry's own link only.
  void Next(TCodeElement* e);
  void Prev(TCodeElement* e);

  unsigned long numLines();
  unsigned long descLines();
  unsigned long dataLines();
  // Line n counted from 1: 0 gives the first line, n past the end the last, an empty chain null.
  TCodeLine* Line(unsigned long n);
  TCodeLine* Desc(unsigned long n);
  TCodeLine* Data(unsigned long n);

  void AddDesc(char* text);
  void AddData(char* text);
  void InsertLine(unsigned long n, char* text, int mode);
  // Deletes line and every line after it in its chain, cuts the chain before it and recounts.
  // A line that belongs to none of this entry's chains is left alone.
  void DeleteLines(TCodeLine* line);

private:
  // The head, tail and length of one chain; the tail only saves walking the chain to append.
  struct CODEVAULT_INTERNAL Chain {
    TCodeLine*& head;
    TCodeLine*& tail;
    unsigned long& count;
  };
  CODEVAULT_INTERNAL Chain CodeChain();
  CODEVAULT_INTERNAL Chain DescChain();
  CODEVAULT_INTERNAL Chain DataChain();
  CODEVAULT_INTERNAL static TCodeLine* LineOf(TCodeLine* head, unsigned long n);
  CODEVAULT_INTERNAL static void Append(Chain chain, TCodeLine* line);
  CODEVAULT_INTERNAL static void DeleteFrom(TCodeLine* line);
  CODEVAULT_INTERNAL static void Cut(Chain chain, TCodeLine* before, TCodeLine* line);

  std::unique_ptr<char[]> FName;
  TCodeElement* FNext;
  TCodeElement* FPrev;
  TCodeLine* FLines;
  TCodeLine* FData;
  std::unique_ptr<char[]> FOwner;
  unsigned long FNumLines;
  unsigned long FDescLines;
  unsigned long FDataLines;
  std::unique_ptr<char[]> FDCreator;
  TCodeLine* FDesc;
  std::unique_ptr<char[]> FCreator;
  int FType;
  TCodeLine* m_linesTail;
  TCodeLine* m_dataTail;
  TCodeLine* m_descTail;
};
