// TAsmParser: identifiers, numbers, "strings" (an apostrophe is plain text) and ; comments.
#include "colouring/TAsmParser.h"

#include "colouring/ParserKeywords.h"

TAsmParser::TAsmParser() { AddKeywords(AsmKeywords()); }

void TAsmParser::ProcessChar(char Ch, char Next) {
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
      // The assembler has one comment kind, up to the end of the line.
      if (ContinueLineComment(Ch)) return;
      break;
    default:
      break;
  }
  // Does a new token start here?
  if (StartWordOrNumber(Ch, Next)) return;
  if (Ch == '"') {
    StartString();
  } else if (Ch == ';') {
    FState = psComment;
  }
}
