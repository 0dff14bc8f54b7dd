// LZAriModel: symbol frequencies that adapt after every symbol, positions that never do.
#include "code_library/LZAriModel.h"

#include <array>
#include <cstddef>

using namespace lzari;

namespace {

// The offset for every cumulative value below the total: what the binary search over
// kPositionCum would find, looked up in one step.
constexpr std::array<uint16_t, kPositionTotal> MakeOffsetTable() {
  std::array<uint16_t, kPositionTotal> table{};
  for (std::size_t offset = 0; offset < kWindow; ++offset) {
    for (uint32_t x = kPositionCum[offset + 1]; x < kPositionCum[offset]; ++x) table[x] = static_cast<uint16_t>(offset);
  }
  return table;
}

constexpr std::array<uint16_t, kPositionTotal> kOffsetOf = MakeOffsetTable();

}  // namespace

void LZAriModel::InitModel() {
  FSymCum[kCodes] = 0;
  for (int symbol = kCodes; symbol >= 1; --symbol) {
    int code = symbol - 1;
    FCharToSym[code] = symbol;
    FSymToChar[symbol] = code;
    FSymFreq[symbol] = 1;
    FSymCum[symbol - 1] = FSymCum[symbol] + FSymFreq[symbol];
  }
  FSymFreq[0] = 0;  // sentinel: never equal to a real frequency
  FSymToChar[0] = 0;
}

void LZAriModel::AdaptModel(int symbol) {
  if (FSymCum[0] >= kFrequencyLimit) {
    uint32_t sum = 0;
    for (int i = kCodes; i > 0; --i) {
      FSymCum[i] = sum;
      FSymFreq[i] = (FSymFreq[i] + 1) >> 1;
      sum += FSymFreq[i];
    }
    FSymCum[0] = sum;
  }
  int i = symbol;
  while (FSymFreq[i] == FSymFreq[i - 1]) --i;
  if (i < symbol) {
    int codeAtI = FSymToChar[i];
    int codeAtSymbol = FSymToChar[symbol];
    FSymToChar[i] = codeAtSymbol;
    FSymToChar[symbol] = codeAtI;
    FCharToSym[codeAtI] = symbol;
    FCharToSym[codeAtSymbol] = i;
  }
  ++FSymFreq[i];
  while (--i >= 0) ++FSymCum[i];
}

int LZAriModel::FindOffset(uint32_t x) {
  // A value at or above the total (only a damaged stream gives one) finds offset 0, as the
  // binary search over the table would.
  return x < kPositionTotal ? kOffsetOf[x] : 0;
}
