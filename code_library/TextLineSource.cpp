// TextLineSource: splits a text after each line feed.
#include "code_library/TextLineSource.h"

void TextLineSource::ReadLine(std::string& line) {
  size_t end = m_text.find('\n', m_at);
  end = end == std::string_view::npos ? m_text.size() : end + 1;
  line.assign(m_text.substr(m_at, end - m_at));
  m_at = end;
}
