// KeywordIndex: folded keywords, binary search by bytes.
#include "colouring/KeywordIndex.h"

#include <algorithm>

namespace {

void FoldInto(std::string_view word, std::string& folded) {
  folded.assign(word);
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

}  // namespace

void KeywordIndex::Rebuild(const TStringList& keywords) {
  m_folded.clear();
  m_longest = 0;
  for (const AnsiString& keyword : keywords) {
    m_folded.emplace_back();
    FoldInto(keyword, m_folded.back());
    m_longest = std::max(m_longest, keyword.size());
  }
}

bool KeywordIndex::Contains(std::string_view word) const {
  if (word.size() > m_longest) return false;
  FoldInto(word, m_probe);
  return std::binary_search(m_folded.begin(), m_folded.end(), m_probe,
                            [](std::string_view a, std::string_view b) { return a < b; });
}
