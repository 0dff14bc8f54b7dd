// TCodeLine: a trimmed copy of its text and its two links.
#include "code_library/TCodeLine.h"

#include "code_library/TextRules.h"
#include "rtl/AsciiText.h"

TCodeLine::TCodeLine(char* text)
    : FText(CopyText(TrimmedRight(text ? text : "", IsBlankOrNonAscii))), FNext(nullptr), FPrev(nullptr) {}

TCodeLine::~TCodeLine() = default;

char* TCodeLine::Text() { return FText.get(); }
TCodeLine* TCodeLine::Next() { return FNext; }
TCodeLine* TCodeLine::Prev() { return FPrev; }
void TCodeLine::Next(TCodeLine* line) { FNext = line; }
void TCodeLine::Prev(TCodeLine* line) { FPrev = line; }
