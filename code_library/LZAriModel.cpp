// LZAriModel: symbol frequencies that adapt after every symbol, positions that never do.
#include "code_library/LZAriModel.h"

#include <array>
#include <cstddef>

using namespace lzari;

namespace {

constexpr std::array<uint32_t, kWindow + 1> MakePositionTable() {
  std::array<uint32_t, kWindow + 1> table{};
  table[kWindow] = 0;
  for (int i = kWindow; i >= 1; --i) table[i - 1] = table[i] + 10000u / static_cast<uint32_t>(i + 200);
  return table;
}

constexpr std::array<uint32_t, kWindow + 1> kPosCum = MakePositionTable();
constexpr uint32_t kPosTotal = kPosCum[0];

// The offset for every cumulative value below the total: what the binary search over kPosCum
// would find, looked up in one step.
constexpr std::array<uint16_t, kPosTotal> MakeOffsetTable() {
  std::array<uint16_t, kPosTotal> table{};
  for (int offset = 0; offset < kWindow; ++offset) {
    for (uint32_t x = kPosCum[static_cast<std::size_t>(offset) + 1]; x < kPosCum[static_cast<std::size_t>(offset)]; ++x) {
      table[x] = static_cast<uint16_t>(offset);
    }
  }
  return table;
}

constexpr std::array<uint16_t, kPosTotal> kOffsetOf = MakeOffsetTable();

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

int LZAriModel::FindSymbol(uint32_t x) const {
  int i = 1;
  int j = kCodes;
  while (i < j) {
    int k = (i + j) / 2;
    if (FSymCum[k] > x) i = k + 1;
    else j = k;
  }
  return i;
}

uint32_t LZAriModel::PosCum(int i) { return kPosCum[static_cast<std::size_t>(i)]; }

int LZAriModel::FindOffset(uint32_t x) {
  // A value at or above the total (only a damaged stream gives one) finds offset 0, as the
  // binary search over the table would.
  return x < kPosTotal ? kOffsetOf[x] : 0;
}
