// RtfReader: reads RTF into an RtfDocument (plain text plus formatting runs).
//
// Understood: groups; the font and colour tables; \plain \b \i \ul \ulnone \strike \cf \f \fs
// \deff; \par \line \tab and the special characters (\~ \_ \emdash \endash \lquote \rquote
// \ldblquote \rdblquote \bullet); \'hh; \uN with \ucN fallback skipping (in the text a character
// outside Windows-1252, a surrogate pair too, makes the document UTF-8; in the font and colour
// tables it keeps its fallback text); the escapes \\ \{ \}; raw 8-bit bytes (raw CR and LF are
// ignored, as RTF wants). Skipped: {\*...} destinations, pictures, objects, style sheets,
// information, headers and footers, and \binN data. Every other control word is ignored. The
// content kinds left out of the text so (pictures, objects, tables, footnotes, fields, comments,
// headers and footers, document information) are named in the document's leftOut.
// Reading stops at the brace that closes the outermost group; missing closing braces are
// tolerated.
//
// Safe on hostile input: the reader never reads outside the given bytes (every \bin length and
// hex escape is checked against what is left), keeps at most 32 letters of a control word and
// saturates its number, and raises ERtfError when groups nest deeper than kMaxDepth, so memory
// stays bounded. The text it returns is never longer than the input, or three times the input
// when it is UTF-8.
#pragma once

#include <string_view>

#include "rtl/Exception.h"
#include "rtf/RtfDocument.h"

class ERtfError : public Exception {
public:
  using Exception::Exception;
};

class RtfReader {
public:
  static constexpr int kMaxDepth = 512;

  // Raises ERtfError for groups nested deeper than kMaxDepth.
  static RtfDocument Read(std::string_view rtf);
};
