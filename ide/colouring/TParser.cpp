// TParser: main loop, keyword lookup, output editing and the shared steps of the language machines.
#include "colouring/TParser.h"

#include "rtl/Exception.h"

namespace {

constexpr TSourceSyntax kWordsAndStrings{.quote = '"',
                                         .blockCommentOpener = '\0',
                                         .blockCommentCloser = '\0',
                                         .braceComments = false,
                                         .slashSlashComments = false,
                                         .semicolonComments = false};

}  // namespace

TParser::TParser() : TParser(kWordsAndStrings) {}

TParser::TParser(const TSourceSyntax& syntax) : FKeywords(CompareText), m_syntax(syntax) {}

TParser::~TParser() = default;

void TParser::DoToken() {
  if (OnToken) OnToken(*this);
}

void TParser::ProcessChar(char, char) { throw EAbstractError(); }

void TParser::Parse(const AnsiString& Input, AnsiString& Output) {
  FInput = Input;
  Run(Output);
}

void TParser::Parse(AnsiString&& Input, AnsiString& Output) {
  FInput = std::move(Input);
  Run(Output);
}

void TParser::Run(AnsiString& Output) {
  FState = psIdle;
  FOutput.clear();
  FPosition = 1;
  m_openerSecondCharPending = false;
  m_keywordIndex.Rebuild(FKeywords);
  // Escapes and token marks make the output a little longer than the input.
  FOutput.reserve(FInput.size() + FInput.size() / 2 + 16);
  const auto length = static_cast<std::int64_t>(FInput.size());
  while (FPosition <= length) {
    const char ch = FInput[static_cast<std::size_t>(FPosition - 1)];
    const char next = FPosition < length ? FInput[static_cast<std::size_t>(FPosition)] : '\0';
    m_charOutputStart = FOutput.size();
    FOutput.push_back(ch);
    if (FState == psIdle) FTokenStart = static_cast<std::int64_t>(FOutput.size());
    if (OnChar) OnChar(*this);
    ProcessChar(ch, next);
    ++FPosition;
  }
  // The output is handed over rather than copied: it can be many megabytes.
  Output = std::move(FOutput);
  FOutput.clear();
}

bool TParser::IsKeyword(std::string_view Word) const { return FKeywords.IndexOf(Word) >= 0; }

void TParser::WrapToken(std::string_view Prefix, std::string_view Suffix) {
  FOutput.insert(static_cast<std::size_t>(FTokenEnd), Suffix);
  FOutput.insert(static_cast<std::size_t>(FTokenStart - 1), Prefix);
}

void TParser::TakeNextChar(char Ch) {
  FOutput.push_back(Ch);
  ++FPosition;
}

void TParser::AddKeywords(std::span<const char* const> words) {
  for (const char* word : words) FKeywords.Add(word);
}

bool TParser::ContinueToken(char Ch, char Next) {
  switch (FState) {
    case psIdentifier: return ContinueIdentifier(Ch);
    case psNumber: return ContinueNumber(Ch);
    case psString: ContinueString(Ch, Next); return true;
    case psComment:
      if (FCommentKind == ckBrace) {
        ContinueClosedComment(Ch, Next, '}', '\0');
      } else if (FCommentKind == ckBlock) {
        ContinueClosedComment(Ch, Next, '*', m_syntax.blockCommentCloser);
      } else {
        return ContinueLineComment(Ch);  // also the assembler's one kind of comment
      }
      return true;
    default: return false;
  }
}

bool TParser::ContinueIdentifier(char Ch) {
  if (IsIdentifierByte(Ch)) {
    FWord.push_back(Ch);
    return true;
  }
  EndTokenBefore();
  return false;
}

bool TParser::ContinueNumber(char Ch) {
  if (Ch == '.' || IsAsciiDigit(Ch) || Ch == 'E' || Ch == 'e') return true;
  EndTokenBefore();
  return false;
}

void TParser::ContinueString(char Ch, char Next) {
  if (Ch != m_syntax.quote) return;
  if (Next == m_syntax.quote) {
    TakeNextChar(Next);  // a doubled quote stands for one quote inside the string
    return;
  }
  EndTokenHere();
}

void TParser::ContinueClosedComment(char Ch, char Next, char closeFirst, char closeLast) {
  if (m_openerSecondCharPending) {
    m_openerSecondCharPending = false;
    return;
  }
  if (Ch != closeFirst) return;
  if (closeLast == '\0') {
    EndTokenHere();
  } else if (Next == closeLast) {
    TakeNextChar(Next);
    EndTokenHere();
  }
}

bool TParser::ContinueLineComment(char Ch) {
  m_openerSecondCharPending = false;
  if (Ch != '\r' && Ch != '\n') return true;
  EndTokenBefore();
  return false;
}

bool TParser::StartWordOrNumber(char Ch, char Next) {
  if (IsIdentifierStart(Ch)) {
    FState = psIdentifier;
    FWord.assign(1, Ch);
    return true;
  }
  if (IsAsciiDigit(Ch) || ((Ch == '#' || Ch == '$') && IsAsciiDigit(Next))) {
    FState = psNumber;
    return true;
  }
  return false;
}

void TParser::StartComment(std::int32_t kind, bool twoCharacterOpener) {
  FState = psComment;
  FCommentKind = kind;
  m_openerSecondCharPending = twoCharacterOpener;
}

void TParser::EndTokenHere() {
  FTokenEnd = static_cast<std::int64_t>(FOutput.size());
  FinishToken();
}

void TParser::EndTokenBefore() {
  // Whatever OnChar put in front of the ending character lies behind the token. That character
  // is looked at again as a possible token start, and that token begins where its output
  // begins, after the marks the handler put around the finished token.
  const std::size_t charOutputLength = FOutput.size() - m_charOutputStart;
  FTokenEnd = static_cast<std::int64_t>(m_charOutputStart);
  FinishToken();
  m_charOutputStart = FOutput.size() - charOutputLength;
  FTokenStart = static_cast<std::int64_t>(m_charOutputStart) + 1;
}

void TParser::FinishToken() {
  if (FState == psIdentifier && m_keywordIndex.Contains(FWord)) FState = psKeyword;
  DoToken();
  FState = psIdle;
}
