// scrtool: builds a compressed SCR code library from its plain-text layout, at build time.
//
//   scrtool <plain-text input> <SCR output>
//
// The text is read into a document as the library reads any SCR text (lines before the first
// Owner line are comments to it) and written back with OutputSCR, so the output is exactly what
// the library itself writes for that document.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "code_library/Codevault.h"
#include "code_library/ScrTextReader.h"
#include "code_library/TextLineSource.h"
#include "rtl/Exception.h"

namespace {

bool ReadFile(const char* path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scrtool <plain-text input> <SCR output>\n");
    return 2;
  }
  std::string text;
  if (!ReadFile(argv[1], text)) {
    std::fprintf(stderr, "scrtool: cannot read %s\n", argv[1]);
    return 1;
  }
  try {
    TSourceCode document(const_cast<char*>(""), const_cast<char*>(""));
    TextLineSource lines(text);
    ScrTextReader(document, lines).Read("");
    document.OutputSCR(argv[2]);
  } catch (const Exception& e) {
    std::fprintf(stderr, "scrtool: %s: %s\n", argv[2], e.Message.c_str());
    return 1;
  }
  return 0;
}
