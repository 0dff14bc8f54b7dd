// The kinds of file the editor opens and saves.
#include "engines/editor/PageFileKind.h"

#include "rtl/SysUtils.h"

// Only the name decides: a file whose bytes are C++ but whose name is "notes.txt" is not a source.
bool IsSourceFile(std::string_view FileName) {
  const AnsiString ext = LowerCase(ExtractFileExt(FileName));
  for (const char* source : {".pas", ".asm", ".cpp", ".hpp", ".h", ".c"})
    if (ext == source) return true;
  return false;
}

PageContentKind PageContentKindOf(std::string_view FileName, std::string_view bytes) {
  if (IsSourceFile(FileName)) return PageContentKind::Source;
  // The prefix test is exact, so bytes starting "{\RTF", or with a byte-order mark before the
  // brace, load as Plain.
  return bytes.starts_with("{\\rtf") ? PageContentKind::Rtf : PageContentKind::Plain;
}

bool SavesAsRtf(std::string_view FileName) { return UpperCase(ExtractFileExt(FileName)) == ".RTF"; }
