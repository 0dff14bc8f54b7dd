// How the editor takes a file by its name and bytes: a source is coloured as it opens, a file
// that starts as RTF is read as RTF, anything else is loaded as the text it holds; and whether a
// save writes RTF or plain text, which only the name decides.
#pragma once

#include <string_view>

#include "rtl/AnsiString.h"

// Whether the file is a source the editor colours: its extension is .asm, .pas, .c, .cpp, .h or
// .hpp in any letter case.
bool IsSourceFile(std::string_view FileName);

enum class PageContentKind {
  Source,  // coloured from its text; the page keeps the file's own line breaks
  Rtf,     // not a source, and the bytes start with "{\rtf"
  Plain,   // loaded as its text
};

// A source stays a source whatever its bytes are; the bytes decide only for other names.
PageContentKind PageContentKindOf(std::string_view FileName, std::string_view bytes);

// Whether a page saved under FileName is written as RTF: its extension is .rtf in any letter
// case. Every other name gets plain text, a page opened from an RTF file too.
bool SavesAsRtf(std::string_view FileName);
