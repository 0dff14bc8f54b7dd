// TCppParser: identifiers, numbers, "strings" with doubled quotes, and the comments /* */ and //.
#include "colouring/TCppParser.h"

#include "colouring/ParserKeywords.h"

TCppParser::TCppParser() { AddKeywords(CppKeywords()); }

void TCppParser::ProcessChar(char Ch, char Next) {
  // Does the current token end here?
  switch (FState) {
    case psIdentifier:
      if (ContinueIdentifier(Ch)) return;
      break;
    case psNumber:
      if (ContinueNumber(Ch)) return;
      break;
    case psString:
      ContinueString(Ch, Next, '"');
      return;
    case psComment:
      if (FCommentKind == ckBlock) {
        ContinueClosedComment(Ch, Next, '*', '/');
      } else if (!ContinueLineComment(Ch)) {
        break;
      }
      return;
    default:
      break;
  }
  // Does a new token start here?
  if (StartWordOrNumber(Ch, Next)) return;
  if (Ch == '"') {
    StartString();
  } else if (Ch == '/' && Next == '/') {
    StartComment(ckLine, true);
  } else if (Ch == '/' && Next == '*') {
    StartComment(ckBlock, true);
  }
}
