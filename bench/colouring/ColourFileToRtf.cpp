// The colouring as a program of its own, so the benchmark can time it as a whole process the
// way it times the outside tool: colours the source file (two colours, with header, as the
// editor opens it) and writes the RTF to the output file.
#include <cstdio>
#include <exception>

#include "colouring/SourceFileToRtf.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE OUTPUT\n", argv[0]);
    return 2;
  }
  try {
    AnsiString rtf;
    SourceFileToRtf(argv[1], true, true, rtf);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) return 1;
    const bool written = std::fwrite(rtf.data(), 1, rtf.size(), out) == rtf.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
