// The source tokenizers: which tokens each language reports, where they begin and end, and the
// keyword sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "colouring/KeywordIndex.h"
#include "colouring/ParserKeywords.h"
#include "colouring/TAsmParser.h"
#include "colouring/TCppParser.h"
#include "colouring/TParserCallBack.h"
#include "colouring/TPascalParser.h"
#include "rtl/Exception.h"

namespace {

enum class Language { Pascal, Asm, Cpp };

// Each call gives a new parser, so no case sees state left by another; the closing nullptr is
// reached only for a value outside the three enumerators.
std::unique_ptr<TParser> MakeParser(Language language) {
  switch (language) {
    case Language::Pascal: return std::make_unique<TPascalParser>();
    case Language::Asm: return std::make_unique<TAsmParser>();
    case Language::Cpp: return std::make_unique<TCppParser>();
  }
  return nullptr;
}

// One letter per token state keeps the expected strings short; any state not listed shows as '?',
// so a token reported in an unexpected state fails visibly instead of matching.
char StateLetter(TParserState state) {
  switch (state) {
    case psKeyword: return 'K';
    case psIdentifier: return 'I';
    case psNumber: return 'N';
    case psString: return 'S';
    case psComment: return 'C';
    default: return '?';
  }
}

// Every reported token as "<state letter>:<its text in the output>", joined by blanks.
std::string Tokens(TParser& parser, const std::string& input) {
  std::string tokens;
  // FTokenStart and FTokenEnd are 1-based, inclusive positions in FOutput, hence the minus one and
  // plus one: a token at positions 1 to 5, as "Begin" in the first case, reads substr(0, 5).
  parser.OnToken = [&tokens](TParser& p) {
    if (!tokens.empty()) tokens += ' ';
    tokens += StateLetter(p.FState);
    tokens += ':';
    tokens +=
        p.FOutput.substr(static_cast<size_t>(p.FTokenStart - 1), static_cast<size_t>(p.FTokenEnd - p.FTokenStart + 1));
  };
  std::string output;
  parser.Parse(input, output);
  // No OnChar handler is set, so the output must be the input byte for byte; only then do
  // positions in the output also name the input's characters.
  EXPECT_EQ(output, input) << "without handlers the output is the input";
  return tokens;
}

struct TokenCase {
  const char* name;
  Language language;
  const char* input;
  const char* tokens;
};

const TokenCase kTokenCases[] = {
    {"keywords ignore case", Language::Pascal, "Begin begin BEGIN x", "K:Begin K:begin K:BEGIN"},
    {"C keyword in mixed case", Language::Cpp, "While (i)", "K:While I:i"},
    {"underscore keywords", Language::Cpp, "__try _asm __x;", "K:__try K:_asm I:__x"},
    {"brace after a keyword opens a comment", Language::Pascal, "begin{x} ", "K:begin C:{x}"},
    {"number with fraction and exponent", Language::Pascal, "1.5E3 ", "N:1.5E3"},
    {"minus ends an exponent", Language::Pascal, "1e-5 ", "N:1e N:5"},
    {"letter after a hex digit starts a word", Language::Pascal, "$1F ", "N:$1 I:F"},
    {"dollar without digit is no number", Language::Pascal, "$FF ", "I:FF"},
    {"character code", Language::Pascal, "#13 # x ", "N:#13 I:x"},
    {"letter that ends a number starts a word", Language::Pascal, "1and ", "N:1 K:and"},
    {"doubled apostrophe stays in the string", Language::Pascal, "'it''s'x ", "S:'it''s' I:x"},
    {"character after a string may open a comment", Language::Pascal, "'a'{b}", "S:'a' C:{b}"},
    {"(*) stays open", Language::Pascal, "(*) end", ""},
    {"(**) is complete", Language::Pascal, "(**) end ", "C:(**) K:end"},
    {"Pascal line comment stops before the break", Language::Pascal, "x//c\r\n", "I:x C://c"},
    {"identifier at the end is never reported", Language::Pascal, "begin", ""},
    {"open string is never reported", Language::Pascal, "'abc", ""},
    {"comment after an operand", Language::Asm, "mov ax,bx;note\r\n", "K:mov I:ax I:bx C:;note"},
    {"apostrophe is plain text in assembler", Language::Asm, "'a' ", "I:a"},
    {"semicolon inside a string", Language::Asm, "db \"a;b\",0\r\n", "I:db S:\"a;b\" N:0"},
    {"mnemonics ignore case", Language::Asm, "MOV Push\n", "K:MOV K:Push"},
    {"block comment right after a word", Language::Cpp, "x/*c*/y ", "I:x C:/*c*/ I:y"},
    {"line comment right after a word", Language::Cpp, "foo//c\n", "I:foo C://c"},
    {"prefix letter before a string", Language::Cpp, "L\"a.\" ", "I:L S:\"a.\""},
    {"/*/ stays open", Language::Cpp, "/*/ int", ""},
    {"/**/ is complete", Language::Cpp, "/**/int ", "C:/**/ K:int"},
    {"no escape sequences in C strings", Language::Cpp, "\"a\\\"b\" ", "S:\"a\\\" I:b"},
};

TEST(Parser, ReportsTokensOfEachLanguage) {
  for (const TokenCase& c : kTokenCases) {
    SCOPED_TRACE(c.name);
    auto parser = MakeParser(c.language);
    EXPECT_EQ(Tokens(*parser, c.input), c.tokens);
  }
}

// Each set must be loaded whole: the parser's keyword list counts exactly the exported words, and
// every word matches as written, lowered and raised; a trailing underscore must miss, so a word is
// matched whole, not by prefix.
TEST(Parser, FindsEveryWordOfEachSetInAnyCase) {
  struct SetCase {
    const char* name;
    Language language;
    std::span<const char* const> words;
  };
  const SetCase sets[] = {{"Pascal", Language::Pascal, PascalKeywords()},
                          {"assembler", Language::Asm, AsmKeywords()},
                          {"C/C++", Language::Cpp, CppKeywords()}};
  for (const SetCase& set : sets) {
    SCOPED_TRACE(set.name);
    auto parser = MakeParser(set.language);
    EXPECT_EQ(parser->FKeywords.Count(), static_cast<int>(set.words.size()));
    for (const char* word : set.words) {
      EXPECT_TRUE(parser->IsKeyword(word)) << word;
      EXPECT_TRUE(parser->IsKeyword(LowerCase(word))) << word;
      EXPECT_TRUE(parser->IsKeyword(UpperCase(word))) << word;
      EXPECT_FALSE(parser->IsKeyword(std::string(word) + "_")) << word;
    }
  }
  // Near misses for the C/C++ set: a lone underscore, the partial word CAS and the empty string
  // are not keywords.
  TCppParser cpp;
  EXPECT_FALSE(cpp.IsKeyword("_"));
  EXPECT_FALSE(cpp.IsKeyword("CAS"));
  EXPECT_FALSE(cpp.IsKeyword(""));
}

// The index a parse looks identifiers up in, made from each language's sorted keyword list: the
// shortest and the longest keywords (all of each length) are found in any case, a word one
// letter longer than the longest is not.
TEST(KeywordIndex, FindsTheShortestAndLongestKeywordsOfEachSet) {
  const std::pair<const char*, std::span<const char* const>> sets[] = {
      {"Pascal", PascalKeywords()}, {"assembler", AsmKeywords()}, {"C/C++", CppKeywords()}};
  for (const auto& [name, words] : sets) {
    SCOPED_TRACE(name);
    TStringList list(CompareText);
    for (const char* word : words) list.Add(word);
    KeywordIndex index;
    index.Rebuild(list);
    auto length = [](const char* word) { return std::string_view(word).size(); };
    // Several words can share the shortest or the longest length, which is why the loop below
    // tests every word of either length rather than only the two elements found here.
    const auto [shortest, longest] = std::minmax_element(
        words.begin(), words.end(), [&](const char* a, const char* b) { return length(a) < length(b); });
    for (const char* word : words) {
      if (length(word) != length(*shortest) && length(word) != length(*longest)) continue;
      SCOPED_TRACE(word);
      EXPECT_TRUE(index.Contains(word));
      EXPECT_TRUE(index.Contains(LowerCase(word)));
      EXPECT_TRUE(index.Contains(UpperCase(word)));
    }
    // The longest keyword plus one letter is longer than any keyword, so this probes the index's
    // upper length bound; the empty string probes the lower one.
    EXPECT_FALSE(index.Contains(std::string(*longest) + "S"));
    EXPECT_FALSE(index.Contains(""));
  }
}

// The index the parse looks identifiers up in answers as a search of the list by CompareText,
// for the three sets and for a list too large for its one-probe table.
TEST(KeywordIndex, AnswersAsTheListDoes) {
  std::mt19937 random(5);
  // Words are 1 to 12 bytes from the sixteen in kBytes; with anyByte about one byte in eight is
  // instead a NUL, 0xE9, a blank or a brace, so the big list also holds bytes no keyword has.
  auto randomWord = [&](bool anyByte) {
    static const char kBytes[] = "abcxyzABCXYZ019_";
    std::string word;
    for (size_t i = 0, n = 1 + random() % 12; i < n; ++i)
      word += anyByte && random() % 8 == 0 ? "\0\xe9 {"[random() % 4] : kBytes[random() % 16];
    return word;
  };
  std::vector<std::string> big;
  for (int i = 0; i < 3000; ++i) big.push_back(randomWord(true));
  struct Case {
    const char* name;
    std::vector<std::string> words;
  };
  const Case cases[] = {{"Pascal", {PascalKeywords().begin(), PascalKeywords().end()}},
                        {"assembler", {AsmKeywords().begin(), AsmKeywords().end()}},
                        {"C/C++", {CppKeywords().begin(), CppKeywords().end()}},
                        {"3000 words", big}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TStringList list(CompareText);
    for (const std::string& word : c.words) list.Add(word);
    KeywordIndex index;
    index.Rebuild(list);
    // Each listed word is probed lowered, raised and with an underscore appended, and 3000 plain
    // random words follow.
    std::vector<std::string> probes;
    for (const std::string& word : c.words) {
      probes.push_back(LowerCase(word));
      probes.push_back(UpperCase(word));
      probes.push_back(word + "_");
    }
    for (int i = 0; i < 3000; ++i) probes.push_back(randomWord(false));
    for (const std::string& probe : probes) {
      // The expected answer is a linear scan of the words with CompareText; ASSERT stops at the
      // first disagreement instead of reporting thousands.
      const bool listed = std::any_of(c.words.begin(), c.words.end(),
                                      [&](const std::string& word) { return CompareText(word, probe) == 0; });
      ASSERT_EQ(index.Contains(probe), listed) << probe;
    }
  }
}

TEST(Parser, TokenEndsAheadOfWhatTheCharHandlerInserts) {
  TCppParser parser;
  parser.OnChar = TParserCallBack::EscapeChar;
  std::vector<std::string> tokens;
  parser.OnToken = [&tokens](TParser& p) {
    tokens.push_back(
        p.FOutput.substr(static_cast<size_t>(p.FTokenStart - 1), static_cast<size_t>(p.FTokenEnd - p.FTokenStart + 1)));
  };
  std::string output;
  parser.Parse("else{\n// a\\b}\n", output);
  // EscapeChar writes escapes into the output as characters pass: the brace becomes \{, a line
  // break gets \par before it, and a backslash is doubled.
  EXPECT_EQ(output, "else\\{\\par \n// a\\\\b\\}\\par \n");
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0], "else");
  // Token positions name the output, so the comment's text holds the escapes written inside it,
  // while the \par of the break that ends it, like the \{ after else, lies outside.
  EXPECT_EQ(tokens[1], "// a\\\\b\\}");
}

TEST(Parser, DoubledQuoteAndCommentCloserAreNotSeenByTheCharHandler) {
  TPascalParser parser;
  std::string seen;
  // The handler reads the last output byte each time it is called, so seen records exactly the
  // characters passed to it.
  parser.OnChar = [&seen](TParser& p) { seen += p.FOutput.back(); };
  std::string output;
  parser.Parse("'a''b'(*c*)x", output);
  EXPECT_EQ(output, "'a''b'(*c*)x");
  // Compared with the output, the second apostrophe of '' and the parenthesis of *) are missing
  // from seen; the trailing x, which no token reports, is still seen.
  EXPECT_EQ(seen, "'a'b'(*c*x");
}

// The first parse ends inside a brace comment; if that state carried over, "end;" would be read as
// comment text and give no token.
TEST(Parser, ParsingAgainStartsAfresh) {
  TPascalParser parser;
  std::string first = Tokens(parser, "{open");
  EXPECT_EQ(first, "");
  EXPECT_EQ(Tokens(parser, "end;"), "K:end");
}

// The base class has no state machine: parsing "x" throws EAbstractError, while an empty input
// returns without it.
TEST(Parser, BaseParserHasNoStateMachine) {
  TParser parser;
  std::string output;
  EXPECT_THROW(parser.Parse("x", output), EAbstractError);
  EXPECT_NO_THROW(parser.Parse("", output));
}

}  // namespace
