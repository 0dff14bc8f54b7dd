// Splits a program's argument string into separate arguments by the Windows rules, so command
// lines stored for the original platform keep their meaning when started without a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Blanks and tabs separate arguments; double quotes group blanks into one argument and are
// removed. Before a double quote, 2n backslashes give n backslashes and the quote toggles
// grouping; 2n+1 backslashes give n backslashes and a literal quote. Other backslashes are
// literal. Inside quotes, "" gives one literal quote and grouping goes on. An empty pair of
// quotes gives an empty argument; an unclosed quote groups to the end.
std::vector<std::string> SplitCommandLine(std::string_view arguments);

// The inverse of SplitCommandLine for one argument: wrapped in double quotes (always, or only
// when it is empty or holds a blank, tab or quote), with the backslashes before a quote and
// before the closing quote doubled, so it splits back into exactly `argument`.
enum class QuoteWhen { Needed, Always };
std::string QuoteCommandLineArgument(std::string_view argument, QuoteWhen when = QuoteWhen::Needed);
