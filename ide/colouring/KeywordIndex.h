// KeywordIndex: a snapshot of a keyword list for the lookups a parse makes once per identifier.
//
// The list is sorted by CompareText, which folds a-z to upper case and compares every other byte
// by value. Folding the keywords once and each looked-up word once gives the same order and the
// same answers with plain byte comparisons, without a call per character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rtl/TStringList.h"

class KeywordIndex {
public:
  void Rebuild(const TStringList& keywords);
  bool Contains(std::string_view word) const;

private:
  std::vector<std::string> m_folded;  // in the list's order
  std::size_t m_longest = 0;
  mutable std::string m_probe;  // the looked-up word, folded; kept to avoid an allocation per call
};
