// TPascalParser: identifiers, numbers (also #13 and $1), 'strings' with doubled quotes, and the
// comments { }, (* *) and //.
#include "colouring/TPascalParser.h"

#include "colouring/ParserKeywords.h"

TPascalParser::TPascalParser() { AddKeywords(PascalKeywords()); }

void TPascalParser::ProcessChar(char Ch, char Next) {
  // Does the current token end here?
  switch (FState) {
    case psIdentifier:
      if (ContinueIdentifier(Ch)) return;
      break;
    case psNumber:
      if (ContinueNumber(Ch)) return;
      break;
    case psString:
      ContinueString(Ch, Next, '\'');
      return;
    case psComment:
      if (FCommentKind == ckBrace) {
        ContinueClosedComment(Ch, Next, '}', '\0');
      } else if (FCommentKind == ckBlock) {
        ContinueClosedComment(Ch, Next, '*', ')');
      } else if (!ContinueLineComment(Ch)) {
        break;
      }
      return;
    default:
      break;
  }
  // Does a new token start here?
  if (StartWordOrNumber(Ch, Next)) return;
  if (Ch == '\'') {
    StartString();
  } else if (Ch == '{') {
    StartComment(ckBrace, false);
  } else if (Ch == '(' && Next == '*') {
    StartComment(ckBlock, true);
  } else if (Ch == '/' && Next == '/') {
    StartComment(ckLine, true);
  }
}
