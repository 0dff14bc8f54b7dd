// TParserCallBack: RTF marks for keywords and comments, and RTF escapes.
#include "colouring/TParserCallBack.h"

#include "colouring/ColouredRtfStyle.h"

namespace {

// Only keyword and comment tokens get a mark; a token in any other state is left as it is. Both
// marks are closed with "}".
void MarkToken(TParser& parser, bool mono) {
  if (parser.FState == psKeyword) {
    parser.WrapToken(coloured_rtf::KeywordMark(mono), "}");
  } else if (parser.FState == psComment) {
    parser.WrapToken(coloured_rtf::CommentMark(mono), "}");
  }
}

}  // namespace

void TParserCallBack::ColorToken(TParser& parser) { MarkToken(parser, false); }

void TParserCallBack::MonoToken(TParser& parser) { MarkToken(parser, true); }

void TParserCallBack::EscapeChar(TParser& parser) {
  AnsiString& output = parser.FOutput;
  // Only the last character of the output is examined, and the escape goes in front of it, so "{"
  // becomes "\{" and a line feed becomes "\par " followed by the line feed.
  if (output.empty()) return;
  const std::size_t last = output.size() - 1;
  switch (output[last]) {
    case '\n': output.insert(last, "\\par "); break;
    case '{':
    case '}':
    case '\\': output.insert(last, 1, '\\'); break;
    default: break;
  }
}
