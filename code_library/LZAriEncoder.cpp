// LZAriEncoder: the classic LZARI compressor, bit for bit, with a faster string comparison.
#include "code_library/LZAriEncoder.h"

#include <bit>
#include <cstring>

using namespace lzari;

namespace {

// Number of equal bytes at the start of a and b, looking at no more than count bytes.
int CommonPrefix(const uint8_t* a, const uint8_t* b, int count) {
  int i = 0;
  while (i + 8 <= count) {
    uint64_t x;
    uint64_t y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) {
      uint64_t diff = x ^ y;
      if constexpr (std::endian::native == std::endian::little) {
        return i + __builtin_ctzll(diff) / 8;
      } else {
        return i + __builtin_clzll(diff) / 8;
      }
    }
    i += 8;
  }
  while (i < count && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

LZAriEncoder::LZAriEncoder(ScrByteSink& sink, std::function<void()> step)
    : m_sink(sink), m_step(std::move(step)) {}

void LZAriEncoder::Compress(std::string_view text) {
  FSource = text;
  FRingIn = 0;
  FStepEvery = static_cast<uint32_t>(text.size() / 100);
  FStepCount = 0;
  ClearTree();

  int s = 0;
  int r = kTextStart;
  std::memset(FWindow, ' ', kTextStart);
  int len = 0;
  uint8_t c;
  while (len < kLongestMatch && NextTextChar(c)) FWindow[r + len++] = c;
  for (int i = 1; i <= kLongestMatch; ++i) AddNode(r - i);
  AddNode(r);

  while (len > 0) {
    if (FMatchLen > len) FMatchLen = len;
    if (FMatchLen <= kThreshold) {
      FMatchLen = 1;
      EncodeSymbol(FWindow[r]);
    } else {
      EncodeSymbol(255 - kThreshold + FMatchLen);
      EncodeOffset(FMatchPos - 1);
    }
    int taken = FMatchLen;
    int i = 0;
    for (; i < taken && NextTextChar(c); ++i) {
      RemoveNode(s);
      FWindow[s] = c;
      if (s < kLongestMatch - 1) FWindow[s + kWindow] = c;
      s = (s + 1) & (kWindow - 1);
      r = (r + 1) & (kWindow - 1);
      AddNode(r);
      if (ProgressDue() && m_step) m_step();
    }
    for (; i < taken; ++i) {
      RemoveNode(s);
      s = (s + 1) & (kWindow - 1);
      r = (r + 1) & (kWindow - 1);
      if (--len) AddNode(r);
    }
  }
  FinishEncode();
  m_sink.Flush();
}

void LZAriEncoder::ClearTree() {
  for (int i = kWindow + 1; i <= kWindow + 256; ++i) FRight[i] = kNoNode;
  for (int i = 0; i < kWindow; ++i) FParent[i] = kNoNode;
}

void LZAriEncoder::AddNode(int r) {
  const uint8_t* key = &FWindow[r];
  int p = kWindow + 1 + key[0];
  int cmp = 1;
  FRight[r] = FLeft[r] = kNoNode;
  FMatchLen = 0;
  for (;;) {
    if (cmp >= 0) {
      if (FRight[p] != kNoNode) {
        p = FRight[p];
      } else {
        FRight[p] = r;
        FParent[r] = p;
        return;
      }
    } else {
      if (FLeft[p] != kNoNode) {
        p = FLeft[p];
      } else {
        FLeft[p] = r;
        FParent[r] = p;
        return;
      }
    }
    int i = 1 + CommonPrefix(key + 1, &FWindow[p + 1], kLongestMatch - 1);
    cmp = i < kLongestMatch ? key[i] - FWindow[p + i] : 0;
    if (i > kThreshold) {
      if (i > FMatchLen) {
        FMatchPos = (r - p) & (kWindow - 1);
        if ((FMatchLen = i) >= kLongestMatch) break;
      } else if (i == FMatchLen) {
        int distance = (r - p) & (kWindow - 1);
        if (distance < FMatchPos) FMatchPos = distance;
      }
    }
  }
  // A full-length match: r takes p's place in the tree.
  FParent[r] = FParent[p];
  FLeft[r] = FLeft[p];
  FRight[r] = FRight[p];
  FParent[FLeft[p]] = r;
  FParent[FRight[p]] = r;
  if (FRight[FParent[p]] == p) FRight[FParent[p]] = r;
  else FLeft[FParent[p]] = r;
  FParent[p] = kNoNode;
}

void LZAriEncoder::RemoveNode(int p) {
  if (FParent[p] == kNoNode) return;
  int q;
  if (FRight[p] == kNoNode) {
    q = FLeft[p];
  } else if (FLeft[p] == kNoNode) {
    q = FRight[p];
  } else {
    q = FLeft[p];
    if (FRight[q] != kNoNode) {
      do {
        q = FRight[q];
      } while (FRight[q] != kNoNode);
      FRight[FParent[q]] = FLeft[q];
      FParent[FLeft[q]] = FParent[q];
      FLeft[q] = FLeft[p];
      FParent[FLeft[p]] = q;
    }
    FRight[q] = FRight[p];
    FParent[FRight[p]] = q;
  }
  FParent[q] = FParent[p];
  if (FRight[FParent[p]] == p) FRight[FParent[p]] = q;
  else FLeft[FParent[p]] = q;
  FParent[p] = kNoNode;
}

bool LZAriEncoder::NextTextChar(uint8_t& c) {
  if (FRingIn >= FSource.size()) return false;
  c = static_cast<uint8_t>(FSource[FRingIn++]);
  return true;
}

void LZAriEncoder::EncodeSymbol(int code) {
  int symbol = m_model.SymbolOf(code);
  Narrow(m_model.SymCum(symbol - 1), m_model.SymCum(symbol), m_model.SymCum(0));
  m_model.AdaptModel(symbol);
}

void LZAriEncoder::EncodeOffset(int offset) {
  Narrow(LZAriModel::PosCum(offset), LZAriModel::PosCum(offset + 1), LZAriModel::PosCum(0));
}

void LZAriEncoder::Narrow(uint32_t cumHigh, uint32_t cumLow, uint32_t total) {
  uint32_t range = FHigh - FLow;
  FHigh = FLow + range * cumHigh / total;
  FLow = FLow + range * cumLow / total;
  for (;;) {
    if (FHigh <= kHalf) {
      EmitBit(0);
    } else if (FLow >= kHalf) {
      EmitBit(1);
      FLow -= kHalf;
      FHigh -= kHalf;
    } else if (FLow >= kQuarter && FHigh <= kThreeQuarters) {
      ++FPending;
      FLow -= kQuarter;
      FHigh -= kQuarter;
    } else {
      break;
    }
    FLow += FLow;
    FHigh += FHigh;
  }
}

void LZAriEncoder::EmitBit(int bit) {
  WriteBit(bit);
  for (; FPending > 0; --FPending) WriteBit(!bit);
}

void LZAriEncoder::WriteBit(int bit) {
  if (bit) FBitBuffer |= FBitMask;
  if ((FBitMask >>= 1) == 0) {
    m_sink.Put(static_cast<uint8_t>(FBitBuffer));
    FBitBuffer = 0;
    FBitMask = 0x80;
  }
}

void LZAriEncoder::FlushBits() {
  for (int i = 0; i < 7; ++i) WriteBit(0);
}

void LZAriEncoder::FinishEncode() {
  ++FPending;
  EmitBit(FLow < kQuarter ? 0 : 1);
  FlushBits();
}

bool LZAriEncoder::ProgressDue() {
  if (++FStepCount < FStepEvery) return false;
  FStepCount = 0;
  return true;
}
