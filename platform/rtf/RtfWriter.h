// RtfWriter: writes an RtfDocument as RTF that RtfReader reads back to the same document.
//
// The output is 7-bit: bytes below 32 (other than '\n' and '\t') and above 127 are written as
// \'hh, so every byte of the text survives; '\n' becomes \par and '\t' \tab. Each run starts
// with \plain followed by its format. Text not covered by a run (a document that breaks the
// model's rules) is written in the default format. A UTF-8 document's characters that
// Windows-1252 holds are written as their bytes would be, every other one as \uN (under \uc1)
// with "?" as its fallback, so pages that fit the code page give the same RTF as ever.
#pragma once

#include <string>

#include "rtf/RtfDocument.h"

class RtfWriter {
public:
  static std::string Write(const RtfDocument& document);
};
