// TPascalParser: identifiers, numbers (also #13 and $1), 'strings' with doubled quotes, and the
// comments { }, (* *) and //.
#include "colouring/TPascalParser.h"

#include "colouring/ParserKeywords.h"

namespace {

constexpr TSourceSyntax kSyntax{.quote = '\'',
                                .blockCommentOpener = '(',
                                .blockCommentCloser = ')',
                                .braceComments = true,
                                .slashSlashComments = true,
                                .semicolonComments = false};

}  // namespace

TPascalParser::TPascalParser() : TParser(kSyntax) { AddKeywords(PascalKeywords()); }

void TPascalParser::ProcessChar(char Ch, char Next) {
  // Does the current token end here?
  if (ContinueToken(Ch, Next)) return;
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
