// KeywordIndex: the short keywords placed by a multiplier found when the index is rebuilt.
#include "colouring/KeywordIndex.h"

#include <algorithm>
#include <bit>

// Empty keywords are skipped, and m_longest lets Contains reject longer words before any lookup.
void KeywordIndex::Rebuild(const TStringList& keywords) {
  std::vector<std::uint64_t> keys;
  m_long.clear();
  m_longest = 0;
  for (const AnsiString& keyword : keywords) {
    if (keyword.empty()) continue;
    m_longest = std::max(m_longest, keyword.size());
    // A NUL would make packing ambiguous: "A\0" packs to the same number as "A".
    if (keyword.size() <= 8 && keyword.find('\0') == std::string::npos) {
      keys.push_back(Pack(keyword));
      continue;
    }
    std::string folded(keyword);
    for (char& c : folded) c = Fold(c);
    m_long.push_back(std::move(folded));
  }
  std::sort(keys.begin(), keys.end());
  // Case variants fold to one key, and placing two equal keys would always fail.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  m_placed = PlaceWithoutSharing(keys);
  m_unplaced.clear();
  if (m_placed) return;
  m_unplaced = std::move(keys);
  // With multiplier 0, Slot is 0 for every key, and slot 0 holds 0, which no packed key equals, so
  // lookups fall through to the binary search.
  m_short.assign(1, 0);
  m_multiplier = 0;
  m_shift = 63;
}

bool KeywordIndex::PlaceWithoutSharing(const std::vector<std::uint64_t>& keys) {
  // At least eight slots per keyword, at most 64 KB of table.
  constexpr std::size_t kMostSlots = std::size_t{1} << 13;
  std::uint64_t candidate = 0x9E3779B97F4A7C15ull;
  // For example, 5 keys give 40 slots, rounded up to 64, and a shift of 58, so the top 6 bits pick
  // the slot.
  for (std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, 8 * keys.size())); slots <= kMostSlots; slots *= 2) {
    m_shift = 64 - std::countr_zero(slots);
    for (int attempt = 0; attempt < 200; ++attempt) {
      candidate = candidate * 6364136223846793005ull + 1442695040888963407ull;
      // The odd bit keeps the multiplier odd.
      m_multiplier = candidate | 1;
      m_short.assign(slots, 0);
      bool shared = false;
      for (std::uint64_t key : keys) {
        std::uint64_t& slot = m_short[Slot(key)];
        // A slot that is not 0 is taken, since every packed key is non-zero.
        shared = slot != 0;
        if (shared) break;
        slot = key;
      }
      if (!shared) return true;
    }
  }
  return false;
}

bool KeywordIndex::ContainsLong(std::string_view word) const {
  return std::any_of(m_long.begin(), m_long.end(), [&](const std::string& folded) {
    if (folded.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (Fold(word[i]) != folded[i]) return false;
    }
    return true;
  });
}
