// LZAriEncoder: the classic LZARI compressor, bit for bit, with a faster string comparison.
#include "code_library/LZAriEncoder.h"

#include <bit>
#include <cstring>

using namespace lzari;

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;

// The lowest bit of the first byte (in memory order) in which two unequal 8-byte loads differ,
// as a shift that brings that byte of either value down to bits 0 to 7.
int FirstDifferentBit(uint64_t x, uint64_t y) {
  static_assert(std::endian::native == std::endian::little, "the walk reads bytes little-endian");
  return __builtin_ctzll(x ^ y) & ~7;
}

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

LZAriEncoder::LZAriEncoder(std::string& out, std::function<void()> step) : m_out(out), m_step(std::move(step)) {}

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
}

void LZAriEncoder::ClearTree() {
  for (int i = kWindow + 1; i <= kWindow + 256; ++i) FChild[i][kRight] = kNoNode;
  for (int i = 0; i < kWindow; ++i) FParent[i] = kNoNode;
}

uint64_t LZAriEncoder::HeadAt(int p) const {
  uint64_t head;
  std::memcpy(&head, &FWindow[p + 1], 8);
  return head;
}

void LZAriEncoder::AddNode(int r) {
  const uint8_t* key = &FWindow[r];
  const uint64_t keyHead = HeadAt(r);
  FChild[r][kLeft] = FChild[r][kRight] = kNoNode;
  FMatchLen = 0;
  int parent = kWindow + 1 + key[0];
  int p = FChild[parent][kRight];
  int direction = kRight;
  // The walk compares bytes 1 to 8 of the key with those of each node on its path. Both
  // children of the node in hand and their first bytes are fetched before the comparison
  // decides between them, so no step waits on a guess of the direction.
  uint64_t nodeHead = HeadAt(p);
  while (p != kNoNode) {
    int left = FChild[p][kLeft];
    int right = FChild[p][kRight];
    // For a missing child (4096) this reads bytes of the window's mirrored end; the value is
    // then never used.
    uint64_t leftHead = HeadAt(left);
    uint64_t rightHead = HeadAt(right);
    int i;
    bool less;
    if (keyHead != nodeHead) {
      int bit = FirstDifferentBit(keyHead, nodeHead);
      i = 1 + bit / 8;
      less = ((keyHead >> bit) & 0xFF) < ((nodeHead >> bit) & 0xFF);
    } else {
      i = 9 + CommonPrefix(key + 9, &FWindow[p + 9], kLongestMatch - 9);
      less = i < kLongestMatch && key[i] < FWindow[p + i];
    }
    if (i > kThreshold) {
      if (i > FMatchLen) {
        FMatchPos = (r - p) & (kWindow - 1);
        if ((FMatchLen = i) >= kLongestMatch) {
          ReplaceNode(p, r);
          return;
        }
      } else if (i == FMatchLen) {
        int distance = (r - p) & (kWindow - 1);
        if (distance < FMatchPos) FMatchPos = distance;
      }
    }
    parent = p;
    direction = less ? kLeft : kRight;
    p = less ? left : right;
    nodeHead = less ? leftHead : rightHead;
  }
  FChild[parent][direction] = static_cast<uint16_t>(r);
  FParent[r] = static_cast<uint16_t>(parent);
}

void LZAriEncoder::ReplaceNode(int p, int r) {
  FParent[r] = FParent[p];
  FChild[r][kLeft] = FChild[p][kLeft];
  FChild[r][kRight] = FChild[p][kRight];
  FParent[FChild[p][kLeft]] = static_cast<uint16_t>(r);
  FParent[FChild[p][kRight]] = static_cast<uint16_t>(r);
  uint16_t* pair = FChild[FParent[p]];
  pair[pair[kRight] == p ? kRight : kLeft] = static_cast<uint16_t>(r);
  FParent[p] = kNoNode;
}

void LZAriEncoder::RemoveNode(int p) {
  if (FParent[p] == kNoNode) return;
  int q;
  if (FChild[p][kRight] == kNoNode) {
    q = FChild[p][kLeft];
  } else if (FChild[p][kLeft] == kNoNode) {
    q = FChild[p][kRight];
  } else {
    q = FChild[p][kLeft];
    if (FChild[q][kRight] != kNoNode) {
      do {
        q = FChild[q][kRight];
      } while (FChild[q][kRight] != kNoNode);
      FChild[FParent[q]][kRight] = FChild[q][kLeft];
      FParent[FChild[q][kLeft]] = FParent[q];
      FChild[q][kLeft] = FChild[p][kLeft];
      FParent[FChild[p][kLeft]] = static_cast<uint16_t>(q);
    }
    FChild[q][kRight] = FChild[p][kRight];
    FParent[FChild[p][kRight]] = static_cast<uint16_t>(q);
  }
  FParent[q] = FParent[p];
  uint16_t* pair = FChild[FParent[p]];
  pair[pair[kRight] == p ? kRight : kLeft] = static_cast<uint16_t>(q);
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
  WriteBits(static_cast<uint64_t>(bit), 1);
  // The owed opposite bits go out in runs of up to 32 at a time.
  while (FPending > 0) {
    int run = FPending < 32 ? FPending : 32;
    WriteBits(bit ? 0 : (uint64_t{1} << run) - 1, run);
    FPending -= run;
  }
}

void LZAriEncoder::WriteBits(uint64_t bits, int count) {
  FBitBuffer = (FBitBuffer << count) | bits;
  FBitCount += count;
  while (FBitCount >= 8) {
    FBitCount -= 8;
    m_out.push_back(static_cast<char>(FBitBuffer >> FBitCount));
  }
}

void LZAriEncoder::FlushBits() { WriteBits(0, 7); }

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
