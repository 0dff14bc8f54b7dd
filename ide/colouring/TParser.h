// TParser: the common part of the source tokenizers: the main loop, keyword lookup and output editing.
//
// A parser copies its input to FOutput one character at a time and reports the end of every
// token (identifier, keyword, number, string, comment) through OnToken; OnChar sees each input
// character right after it was appended. The handlers may insert text in front of the character
// just appended (OnChar) or around the token that just ended (WrapToken, from OnToken).
// Positions in FOutput and FInput count from 1.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "colouring/KeywordIndex.h"
#include "rtl/AnsiString.h"
#include "rtl/TStringList.h"

enum TParserState : std::uint8_t {
  psIdle = 0,
  psIdentifier = 1,
  psKeyword = 2,  // only while OnToken runs for an identifier found in FKeywords
  psNumber = 3,
  psString = 4,
  psComment = 5,
};

// Kinds of FCommentKind.
enum : std::int32_t {
  ckBrace = 1,  // Pascal { }
  ckBlock = 2,  // Pascal (* *), C/C++ /* */
  ckLine = 3,   // // up to the end of the line
};

class TParser;
using TParserEvent = std::function<void(TParser&)>;

// What a language's machine recognises besides the identifiers and numbers every language
// shares: enough for the RTF colouring to scan whole spans of the input at a time and find the
// same tokens that ProcessChar finds character by character.
struct TSourceSyntax {
  char quote;               // opens and closes a string; doubled it stands for itself
  char blockCommentOpener;  // the character before the '*' that opens a block comment; NUL: none
  char blockCommentCloser;  // the character after the '*' that closes it
  bool braceComments;       // { to }
  bool slashSlashComments;  // // to the end of the line
  bool semicolonComments;   // ; to the end of the line
};

class TParser {
public:
  // A parser with no machine of its own (ProcessChar raises EAbstractError); its syntax knows
  // identifiers, numbers and "strings" alone.
  TParser();
  virtual ~TParser();
  TParser(const TParser&) = delete;
  TParser& operator=(const TParser&) = delete;

  // Calls OnToken when it is set.
  virtual void DoToken();
  // One step of the language's state machine: Ch is the character just appended to FOutput,
  // Next the input character after it (NUL at the end of the input). Abstract here: raises
  // EAbstractError.
  virtual void ProcessChar(char Ch, char Next);
  // Runs the machine over the whole of Input; FOutput is then moved into Output. A token still
  // open at the end of the input is never reported.
  virtual void Parse(const AnsiString& Input, AnsiString& Output);
  // The same, taking over Input instead of copying it.
  void Parse(AnsiString&& Input, AnsiString& Output);

  // The syntax ProcessChar follows, for the colouring that scans spans.
  const TSourceSyntax& Syntax() const { return m_syntax; }

  bool IsKeyword(std::string_view Word) const;
  // Inserts Suffix right after FTokenEnd, then Prefix right before FTokenStart.
  void WrapToken(std::string_view Prefix, std::string_view Suffix);
  // Appends the lookahead character and advances past it: neither OnChar nor ProcessChar sees it.
  void TakeNextChar(char Ch);

  TParserEvent OnToken;
  TParserEvent OnChar;
  TParserState FState = psIdle;
  AnsiString FInput;
  AnsiString FOutput;
  AnsiString FWord;
  std::int64_t FTokenStart = 0;  // first position of the current token in FOutput
  std::int64_t FTokenEnd = 0;    // last position of the token that is being reported
  std::int32_t FCommentKind = 0;
  std::int64_t FPosition = 0;  // position in FInput of the character being processed
  // The language's keywords, sorted and searched by CompareText.
  TStringList FKeywords;

protected:
  void AddKeywords(std::span<const char* const> words);

  // A language's parser: its strings and comments end as syntax says.
  explicit TParser(const TSourceSyntax& syntax);

  // The first phase of every language's step: does the current token end here? True when Ch
  // belonged to the token (it goes on, or Ch closed it); false when the parser is idle and Ch
  // may start the next token, which is also the case after a token that Ch ended.
  bool ContinueToken(char Ch, char Next);

  // Starts of tokens common to every language: identifiers and numbers.
  bool StartWordOrNumber(char Ch, char Next);
  void StartString() { FState = psString; }
  void StartComment(std::int32_t kind, bool twoCharacterOpener);

private:
  bool ContinueIdentifier(char Ch);
  bool ContinueNumber(char Ch);
  void ContinueString(char Ch, char Next);
  // Ends at closeFirst followed by closeLast, or at closeFirst alone when closeLast is NUL; the
  // second character of a two-character opener never starts a closer.
  void ContinueClosedComment(char Ch, char Next, char closeFirst, char closeLast);
  // Stops before the carriage return or line feed that ends the comment.
  bool ContinueLineComment(char Ch);

  // The token ends with the character just appended (a closing quote or comment mark).
  void EndTokenHere();
  // The token ended at the character before the one just appended.
  void EndTokenBefore();

  // The main loop over FInput.
  void Run(AnsiString& Output);
  void FinishToken();

  // FKeywords as it was when the parse began, for the lookup at the end of each identifier.
  KeywordIndex m_keywordIndex;
  // Index in FOutput where the output of the character being processed begins.
  std::size_t m_charOutputStart = 0;
  bool m_openerSecondCharPending = false;
  TSourceSyntax m_syntax;
};
