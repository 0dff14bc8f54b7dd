// TAsmParser: identifiers, numbers, "strings" (an apostrophe is plain text) and ; comments.
#include "colouring/TAsmParser.h"

#include "colouring/ParserKeywords.h"

namespace {

constexpr TSourceSyntax kSyntax{.quote = '"',
                                .blockCommentOpener = '\0',
                                .blockCommentCloser = '\0',
                                .braceComments = false,
                                .slashSlashComments = false,
                                .semicolonComments = true};

}  // namespace

TAsmParser::TAsmParser() : TParser(kSyntax) { AddKeywords(AsmKeywords()); }

void TAsmParser::ProcessChar(char Ch, char Next) {
  // Does the current token end here?
  if (ContinueToken(Ch, Next)) return;
  // Does a new token start here?
  if (StartWordOrNumber(Ch, Next)) return;
  if (Ch == '"') {
    StartString();
  } else if (Ch == ';') {
    FState = psComment;
  }
}
