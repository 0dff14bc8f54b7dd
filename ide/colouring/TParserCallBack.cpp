// TParserCallBack: RTF marks for keywords and comments, and RTF escapes.
#include "colouring/TParserCallBack.h"

void TParserCallBack::ColorToken(TParser& parser) {
  if (parser.FState == psKeyword) {
    parser.WrapToken("{\\cf1\\b ", "}");
  } else if (parser.FState == psComment) {
    parser.WrapToken("{\\cf3\\i ", "}");
  }
}

void TParserCallBack::MonoToken(TParser& parser) {
  if (parser.FState == psKeyword) {
    parser.WrapToken("{\\b ", "}");
  } else if (parser.FState == psComment) {
    parser.WrapToken("{\\i ", "}");
  }
}

void TParserCallBack::EscapeChar(TParser& parser) {
  AnsiString& output = parser.FOutput;
  if (output.empty()) return;
  const std::size_t last = output.size() - 1;
  switch (output[last]) {
    case '\n':
      output.insert(last, "\\par ");
      break;
    case '{':
    case '}':
    case '\\':
      output.insert(last, 1, '\\');
      break;
    default:
      break;
  }
}
