// SourceLineBreaks: runs up to the next line break that is not CR LF are copied as they are.
#include "colouring/SourceLineBreaks.h"

#include "colouring/ByteScan.h"

void SourceLineBreaks::Append(std::string_view bytes, std::string& out) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  if (p == end) return;
  if (m_afterCarriageReturn && *p == '\n') ++p;  // the LF of a CR LF split by the chunks
  m_afterCarriageReturn = false;
  const char* run = p;  // the bytes from run to p go out as they are
  while (p < end) {
    const char* stop = byte_scan::FindAny<'\r', '\n'>(p, end);
    if (stop == end) {
      m_lineOpen = true;
      p = end;
      break;
    }
    if (*stop == '\r' && stop + 1 < end && stop[1] == '\n') {
      p = stop + 2;  // already a CR LF: stays in the run
      m_lineOpen = false;
      continue;
    }
    out.append(run, stop);
    out += "\r\n";
    m_lineOpen = false;
    m_afterCarriageReturn = *stop == '\r';  // a lone CR at the chunk's end may have its LF next
    p = run = stop + 1;
    if (m_afterCarriageReturn && p < end) m_afterCarriageReturn = false;
  }
  out.append(run, p);
}

void SourceLineBreaks::Finish(std::string& out) {
  if (m_lineOpen) out += "\r\n";
  m_lineOpen = false;
  m_afterCarriageReturn = false;
}
