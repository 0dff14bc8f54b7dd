// ScrLineSource: what the SCR text reader takes its lines from.
#pragma once

#include <cstddef>
#include <string>

// The longest line, line feed included, that the SCR layout holds: far beyond any line of code or
// description a library keeps, and small beside what a document holds. A reader that meets a
// longer one fails with "Read Error".
inline constexpr size_t kLongestScrLine = 64 * 1024;

class ScrLineSource {
public:
  virtual ~ScrLineSource() = default;
  // The next line with its line feed (the last one may lack it); empty once the text is used up.
  virtual void ReadLine(std::string& line) = 0;
};
