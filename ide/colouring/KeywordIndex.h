// KeywordIndex: a snapshot of a keyword list for the lookups a parse makes once per identifier.
//
// The list is searched by CompareText, which folds a-z to upper case and compares every other
// byte by value: a word is a keyword when it equals one of them with a-z folded. A word of one
// to eight bytes (none of them NUL) is folded into one 64-bit number, and the short keywords,
// kept the same way, sit in a table where no two share a slot: a lookup is one probe and one
// comparison (should no such table be found, they are searched in order). Longer keywords are
// compared byte by byte. Nothing is copied.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/TStringList.h"

class KeywordIndex {
public:
  void Rebuild(const TStringList& keywords);
  bool Contains(std::string_view word) const {
    if (word.size() > m_longest || word.empty()) return false;
    if (word.size() <= 8 && word.find('\0') == std::string_view::npos) return ContainsPacked(Pack(word));
    return ContainsLong(word);
  }
  // The same for a word of one to eight bytes, none of them NUL, given as its folded bytes with
  // the first in the lowest byte (the bytes above the word 0).
  bool ContainsPacked(std::uint64_t key) const {
    return m_short[Slot(key)] == key || (!m_placed && std::binary_search(m_unplaced.begin(), m_unplaced.end(), key));
  }

private:
  static char Fold(char c) { return UpCase(c); }
  static std::uint64_t Pack(std::string_view word) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
      key |= std::uint64_t{static_cast<std::uint8_t>(Fold(word[i]))} << (8 * i);
    }
    return key;
  }
  std::size_t Slot(std::uint64_t key) const { return static_cast<std::size_t>((key * m_multiplier) >> m_shift); }
  // Looks for a table size and multiplier that give every key a slot of its own.
  bool PlaceWithoutSharing(const std::vector<std::uint64_t>& keys);
  bool ContainsLong(std::string_view word) const;

  // The short keywords by slot; 0 (no word) in the free slots. Never empty once rebuilt.
  std::vector<std::uint64_t> m_short = std::vector<std::uint64_t>(1, 0);
  std::uint64_t m_multiplier = 0;
  int m_shift = 63;
  bool m_placed = true;
  std::vector<std::uint64_t> m_unplaced;  // sorted; the short keywords when no table was found
  std::vector<std::string> m_long;        // the others, folded
  std::size_t m_longest = 0;
};
