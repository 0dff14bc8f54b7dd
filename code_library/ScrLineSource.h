// ScrLineSource: what the SCR text reader takes its lines from.
#pragma once

#include <string>

class ScrLineSource {
public:
  virtual ~ScrLineSource() = default;
  // The next line with its line feed (the last one may lack it); empty once the text is used up.
  virtual void ReadLine(std::string& line) = 0;
};
