// Fuzz target: any bytes given to the RTF reader. Never crashes; deep nesting is the only
// error; the text is no longer than the input (three times as long once it is UTF-8, as one byte
// of Windows-1252 takes up to three); the runs follow the model's rules; and the
// writer's RTF of what was read reads back to the same document, less the content kinds the
// reader left out (which the writer has nothing of).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "RTF reader property broken: %s\n", what);
  std::abort();
}

void CheckRuns(const RtfDocument& doc) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < doc.runs.size(); ++i) {
    const RtfRun& run = doc.runs[i];
    Check(run.start == next && run.length > 0, "runs leave a gap or are empty");
    Check(i == 0 || !(doc.runs[i - 1].format == run.format), "neighbouring runs look alike");
    Check(run.format.font >= -1 && run.format.font < static_cast<int>(doc.fonts.size()),
          "a run names a font outside the table");
    next += run.length;
  }
  Check(next == doc.text.size(), "runs do not cover the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  RtfDocument doc;
  try {
    doc = RtfReader::Read(rtf);
  } catch (const ERtfError&) {
    return 0;
  }
  Check(doc.text.size() <= (doc.utf8 ? 3 : 1) * size, "text longer than the input");
  CheckRuns(doc);
  RtfDocument kept = doc;
  kept.leftOut.clear();
  Check(RtfReader::Read(RtfWriter::Write(doc)) == kept, "written document reads back differently");
  return 0;
}
