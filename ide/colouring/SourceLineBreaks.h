// SourceLineBreaks: a source's bytes with its lines split as a string list splits them (at CR,
// LF or CR LF) and every line ended by CR LF, taken in chunks as a file is read.
//
// A final line break adds no empty line; a last line without one gets one. Every other byte
// is kept as it is, NUL included. Lines already ended by CR LF are copied in whole runs.
#pragma once

#include <string>
#include <string_view>

class SourceLineBreaks {
public:
  // Appends to out the text of the next chunk of the source's bytes.
  void Append(std::string_view bytes, std::string& out);
  // Appends what the end of the source adds: the break of a last line that had none.
  void Finish(std::string& out);

private:
  bool m_afterCarriageReturn = false;  // the last byte taken was a CR (its LF may come next)
  bool m_lineOpen = false;             // bytes of a line were taken since the last break
};
