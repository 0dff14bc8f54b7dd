// Splitting of argument strings by the Windows rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/ProcessCommandLine.h"

namespace {

// Table tests of SplitCommandLine under the Windows splitting rules, and a round trip showing that
// QuoteCommandLineArgument gives text that splits back into the same argument. Each case names the
// rule it checks, and SCOPED_TRACE reports that name on a failure.
struct Case {
  const char* name;
  const char* line;
  std::vector<std::string> expected;
};

// Backslashes count only before a quote: 2n backslashes and a quote give n backslashes and toggle
// quoting, while 2n+1 give n and a literal quote. For example, a\\"b c" gives a\b c.
const Case kCases[] = {
    {"empty", "", {}},
    {"only blanks", " \t  ", {}},
    {"blanks and tabs separate", "  a   b\tc ", {"a", "b", "c"}},
    {"quotes group", "\"a b\" c", {"a b", "c"}},
    {"quotes inside a word", "a\"b c\"d", {"ab cd"}},
    {"quoted tab", "\"a\tb\"", {"a\tb"}},
    {"empty quotes give an empty argument", "a \"\" b", {"a", "", "b"}},
    {"doubled quote inside quotes is one quote and quoting goes on", "a\"b\"\" c d", {"ab\" c d"}},
    {"doubled quote inside quotes, quotes closed later", "\"x\"\"y\" z", {"x\"y", "z"}},
    {"tripled quote outside quotes is one quote", "\"\"\"a", {"\"a"}},
    {"a quote pair in a word gives nothing, four quotes give one", "a\"\"b \"\"\"\"", {"ab", "\""}},
    {"two backslashes then doubled quote inside quotes", "\"a\\\\\"\" b\"", {"a\\\" b"}},
    {"unterminated quote runs to the end", "\"a b", {"a b"}},
    {"unterminated quote after a doubled one", "\"a\"\"", {"a\""}},
    {"backslashes elsewhere are literal", "c:\\dir\\ a\\\\b", {"c:\\dir\\", "a\\\\b"}},
    {"two backslashes then quote toggle", "a\\\\\"b c\"", {"a\\b c"}},
    {"three backslashes then quote", "a\\\\\\\"b", {"a\\\"b"}},
    {"one backslash then quote", "\\\"x\\\"", {"\"x\""}},
    {"trailing backslash inside quotes", "\"c:\\dir\\\\\" next", {"c:\\dir\\", "next"}},
    {"shell text stays one argument", "-c \"echo out; echo err >&2\"", {"-c", "echo out; echo err >&2"}},
    {"nothing is expanded", "$HOME *.asm `x` a;b", {"$HOME", "*.asm", "`x`", "a;b"}},
};

TEST(SplitCommandLine, FollowsTheWindowsRules) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitCommandLine(c.line), c.expected);
  }
}

}  // namespace

// Each argument is quoted in both modes, and then " next" is appended; the split must give exactly
// two words, the first equal to the argument. This catches a trailing backslash, as in C:\dir\,
// running into the closing quote.
TEST(QuoteCommandLineArgument, SplitsBackIntoTheSameArgument) {
  const char* arguments[] = {"",
                             "plain",
                             "two words",
                             "tab\there",
                             "say \"hi\"",
                             "C:\\dir\\",
                             "dir with blank\\",
                             "\\\\server\\share",
                             "back\\\"slash",
                             "\""};
  for (const char* argument : arguments) {
    SCOPED_TRACE(argument);
    for (QuoteWhen when : {QuoteWhen::Needed, QuoteWhen::Always}) {
      auto split = SplitCommandLine(QuoteCommandLineArgument(argument, when) + " next");
      ASSERT_EQ(split.size(), 2u);
      EXPECT_EQ(split[0], argument);
    }
  }
  // Needed leaves a plain word as it is, while Always wraps it in quotes.
  EXPECT_EQ(QuoteCommandLineArgument("plain"), "plain");
  EXPECT_EQ(QuoteCommandLineArgument("plain", QuoteWhen::Always), "\"plain\"");
}
