// LZAriModel: the adaptive symbol model and the fixed position model of the LZARI coder.
#pragma once

#include <array>
#include <cstdint>

namespace lzari {
constexpr int kWindow = 4096;                             // window positions, taken modulo 4096
constexpr int kLongestMatch = 60;                         // longest match in characters
constexpr int kThreshold = 2;                             // matches of 3 or more are coded as matches
constexpr int kNoNode = kWindow;                          // "no node" in the match trees
constexpr int kCodes = 256 - kThreshold + kLongestMatch;  // 314: bytes, then match lengths
constexpr int kTextStart = kWindow - kLongestMatch;       // 4036: the text's first position
constexpr uint32_t kQuarter = 0x8000;
constexpr uint32_t kHalf = 2 * kQuarter;
constexpr uint32_t kThreeQuarters = 3 * kQuarter;
constexpr uint32_t kTop = 4 * kQuarter;
constexpr uint32_t kFrequencyLimit = kQuarter - 1;

// The fixed position model: kPositionCum[i] adds up the frequencies 10000 / (j + 200) of the
// positions j from i + 1 to 4096; entry 0 is the total.
constexpr std::array<uint32_t, kWindow + 1> MakePositionTable() {
  std::array<uint32_t, kWindow + 1> table{};
  table[kWindow] = 0;
  for (int i = kWindow; i >= 1; --i) table[i - 1] = table[i] + 10000u / static_cast<uint32_t>(i + 200);
  return table;
}
inline constexpr std::array<uint32_t, kWindow + 1> kPositionCum = MakePositionTable();
inline constexpr uint32_t kPositionTotal = kPositionCum[0];
}  // namespace lzari

class LZAriModel {
public:
  LZAriModel() { InitModel(); }

  void InitModel();
  // Counts one more use of symbol, keeping the symbols sorted by falling frequency.
  void AdaptModel(int symbol);

  int SymbolOf(int code) const { return FCharToSym[code]; }
  int CodeOf(int symbol) const { return FSymToChar[symbol]; }
  // FSymCum[i]: the frequencies of symbols i + 1 to 314 added up; FSymCum[0] is the total.
  uint32_t SymCum(int i) const { return FSymCum[i]; }
  // The symbol whose cumulative range holds x: the first from 1 whose FSymCum is at most x (the
  // last symbol's is 0). The symbols are kept in falling frequency, so the walk from the most
  // frequent one is short where the time goes.
  int FindSymbol(uint32_t x) const {
    int i = 1;
    while (FSymCum[i] > x) ++i;
    return i;
  }

  // The fixed cumulative position frequencies; entry 0 is the total.
  static uint32_t PosCum(int i) { return lzari::kPositionCum[static_cast<unsigned>(i)]; }
  // The offset (0 to 4095) whose cumulative range holds x.
  static int FindOffset(uint32_t x);

private:
  int FCharToSym[lzari::kCodes];
  int FSymToChar[lzari::kCodes + 1];
  uint32_t FSymFreq[lzari::kCodes + 1];
  uint32_t FSymCum[lzari::kCodes + 1];
};
