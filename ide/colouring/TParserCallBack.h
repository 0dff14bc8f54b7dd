// TParserCallBack: the parser event handlers that mark keywords and comments in RTF and escape
// the characters RTF reserves. Stateless; everything comes from the parser they are called with.
#pragma once

#include "colouring/TParser.h"

class TParserCallBack {
public:
  TParserCallBack() = delete;

  // Four colours: keywords bold in colour 1, comments italic in colour 3.
  static void ColorToken(TParser& parser);
  // Two colours: keywords bold, comments italic, no colour commands.
  static void MonoToken(TParser& parser);
  // "\par " in front of a line feed; a backslash in front of { } and \.
  static void EscapeChar(TParser& parser);
};
