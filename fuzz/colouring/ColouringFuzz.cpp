// Fuzz target: any bytes, coloured by each of the three parsers in both colour modes. Never
// crashes; the colouring by spans writes what the character machine writes; the braces
// balance; the body holds no control words but the marks and escapes the colouring writes; the
// output grows at most linearly; the RTF reader gives back the lines; and the document made
// without the RTF text is the one the reader makes of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include "colouring/SourceFileToRtf.h"
#include "colouring/TAsmParser.h"
#include "colouring/TCppParser.h"
#include "colouring/TParserCallBack.h"
#include "colouring/TPascalParser.h"
#include "rtl/AsciiText.h"
#include "rtl/TStringList.h"
#include "rtf/RtfReader.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "colouring property broken: %s\n", what);
  std::abort();
}

// Walks the body as RTF: every group closes, and the only control words and symbols are those
// the colouring writes.
void CheckBody(std::string_view body, bool mono) {
  int depth = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      Check(--depth >= 0, "a closing brace without its group");
    } else if (c == '\\') {
      Check(i + 1 < body.size(), "a backslash at the end of the body");
      const char next = body[i + 1];
      if (!IsAsciiLetter(next)) {
        Check(next == '\\' || next == '{' || next == '}', "an unknown control symbol");
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end < body.size() && (IsAsciiLetter(body[end]) || IsAsciiDigit(body[end]))) ++end;
      const std::string_view word = body.substr(i + 1, end - i - 1);
      const bool allowed = word == "par" || (mono ? (word == "b" || word == "i")
                                                  : (word == "cf1" || word == "cf3" || word == "b" || word == "i"));
      Check(allowed, "a control word the colouring does not write");
      i = end - 1;
    }
  }
  Check(depth == 0, "a group left open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The text as LoadSourceText gives it: every line followed by CR LF.
  TStringList lines;
  lines.SetText(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string text = lines.Text();
  std::string expectedLines;
  for (const std::string& line : lines) expectedLines += line + "\n";

  // Parse starts afresh each time, so one parser per language serves every input.
  static TPascalParser pascal;
  static TAsmParser assembler;
  static TCppParser cpp;
  for (TParser* parser :
       {static_cast<TParser*>(&pascal), static_cast<TParser*>(&assembler), static_cast<TParser*>(&cpp)}) {
    for (bool mono : {true, false}) {
      const std::string body = SourceTextToRtf(*parser, text, mono, false);
      std::string byCharacter;
      parser->OnToken = mono ? TParserCallBack::MonoToken : TParserCallBack::ColorToken;
      parser->OnChar = TParserCallBack::EscapeChar;
      parser->Parse(text, byCharacter);
      Check(body == byCharacter, "the span colouring writes what the character machine writes");
      CheckBody(body, mono);
      // Per input byte at most "\par " or a backslash, and per token at most "{\cf1\b " and "}".
      Check(body.size() <= 15 * text.size(), "output longer than linear in the input");
      const std::string document = SourceTextToRtf(*parser, text, mono, true);
      Check(document == RtfHeader(mono) + " " + body + "}", "document is header, blank, body");
      const RtfDocument read = RtfReader::Read(document);
      Check(read.text == expectedLines, "the reader gives back the lines");
      Check(SourceTextToRtfDocument(*parser, text, mono) == read, "the document made directly is the one read");
    }
  }
  return 0;
}
