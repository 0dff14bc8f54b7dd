// RtfDocument: appending text while keeping the runs joined.
#include "rtf/RtfDocument.h"

void RtfDocument::Append(std::string_view s, const RtfCharFormat& format) {
  if (s.empty()) return;
  // A new run starts empty at the text's end and grows below; the early return for empty input
  // keeps runs nonempty.
  if (runs.empty() || !(runs.back().format == format)) {
    runs.push_back(RtfRun{text.size(), 0, format});
  }
  runs.back().length += s.size();
  text.append(s);
}

void RtfDocument::Append(char c, const RtfCharFormat& format) { Append(std::string_view(&c, 1), format); }
