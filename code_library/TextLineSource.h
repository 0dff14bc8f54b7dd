// TextLineSource: hands out the lines of a plain text held in memory.
#pragma once

#include <string_view>

#include "code_library/ScrLineSource.h"

class TextLineSource : public ScrLineSource {
public:
  // The text must outlive the source.
  explicit TextLineSource(std::string_view text) : m_text(text) {}
  void ReadLine(std::string& line) override;

private:
  std::string_view m_text;
  size_t m_at = 0;
};
