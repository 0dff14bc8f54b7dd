// TCppParser: identifiers, numbers, "strings" with doubled quotes, and the comments /* */ and //.
#include "colouring/TCppParser.h"

#include "colouring/ParserKeywords.h"

namespace {

constexpr TSourceSyntax kSyntax{.quote = '"',
                                .blockCommentOpener = '/',
                                .blockCommentCloser = '/',
                                .braceComments = false,
                                .slashSlashComments = true,
                                .semicolonComments = false};

}  // namespace

TCppParser::TCppParser() : TParser(kSyntax) { AddKeywords(CppKeywords()); }

void TCppParser::ProcessChar(char Ch, char Next) {
  // Does the current token end here?
  if (ContinueToken(Ch, Next)) return;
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
