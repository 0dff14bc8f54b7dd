// Windows-rule splitting of argument strings.
#include "os/ProcessCommandLine.h"

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view arguments) {
  std::vector<std::string> result;
  std::string current;
  bool inArgument = false;
  bool quoted = false;
  size_t i = 0;
  while (i < arguments.size()) {
    const char c = arguments[i];
    // Outside quotes, a blank or tab ends the current argument. A run of them gives no empty
    // arguments, while a quoted empty pair has set inArgument and still counts as one.
    if (IsSeparator(c) && !quoted) {
      if (inArgument) result.push_back(std::move(current));
      current.clear();
      inArgument = false;
      ++i;
      continue;
    }
    inArgument = true;
    if (c == '\\') {
      // For example, three backslashes and then a quote give count 3: one backslash and a literal
      // quote. Two backslashes and then a quote give one backslash, and the quote then toggles
      // grouping.
      size_t count = 0;
      while (i + count < arguments.size() && arguments[i + count] == '\\') ++count;
      i += count;
      const bool beforeQuote = i < arguments.size() && arguments[i] == '"';
      current.append(beforeQuote ? count / 2 : count, '\\');
      // An odd count escapes the quote; after an even one it is an ordinary quote, taken next.
      if (beforeQuote && count % 2 == 1) {
        current += '"';
        ++i;
      }
    } else if (c == '"') {
      // Inside quotes, "" is one literal quote and the quoted text goes on.
      if (quoted && i + 1 < arguments.size() && arguments[i + 1] == '"') {
        current += '"';
        i += 2;
      } else {
        quoted = !quoted;
        ++i;
      }
    } else {
      current += c;
      ++i;
    }
  }
  if (inArgument) result.push_back(std::move(current));
  return result;
}

std::string QuoteCommandLineArgument(std::string_view argument, QuoteWhen when) {
  // Needed returns the argument unchanged only when it is non-empty and holds no blank, tab or
  // quote.
  if (when == QuoteWhen::Needed && !argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos) {
    return std::string(argument);
  }
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
    } else {
      // One backslash before a quote becomes three, then the quote; splitting reads count 3 as one
      // backslash and a literal quote.
      if (c == '"') quoted.append(backslashes + 1, '\\');
      backslashes = 0;
    }
    quoted += c;
  }
  // Backslashes at the end get a second copy so they do not escape the closing quote.
  quoted.append(backslashes, '\\');
  return quoted + "\"";
}
