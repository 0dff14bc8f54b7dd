// LZAriDecoder: the classic LZARI decompressor, with bounds on what a stream may ask for.
#include "code_library/LZAriDecoder.h"

#include <cstring>

#include "rtl/Exception.h"

using namespace lzari;

LZAriDecoder::LZAriDecoder(ScrByteSource& source, uint32_t textSize)
    : m_source(source), FTextSize(textSize) {
  std::memset(FWindow, ' ', kTextStart);
  BeginDecode();
}

int LZAriDecoder::DecodeToken(uint8_t* out) {
  int code = DecodeSymbol();
  if (code < 256) {
    out[0] = static_cast<uint8_t>(code);
    FWindow[FWinPos] = out[0];
    FWinPos = (FWinPos + 1) & (kWindow - 1);
    ++FDecoded;
    return 1;
  }
  int length = code - 255 + kThreshold;
  if (static_cast<uint32_t>(length) > FTextSize - FDecoded) throw Exception("Read Error");
  int distance = DecodeOffset() + 1;
  int from = (FWinPos - distance) & (kWindow - 1);
  if (distance >= length && from + length <= kWindow && FWinPos + length <= kWindow) {
    // Neither end wraps and the copy does not overlap what it writes.
    std::memcpy(out, &FWindow[from], static_cast<size_t>(length));
    std::memcpy(&FWindow[FWinPos], out, static_cast<size_t>(length));
    FWinPos = (FWinPos + length) & (kWindow - 1);
  } else {
    for (int k = 0; k < length; ++k) {
      uint8_t c = FWindow[(from + k) & (kWindow - 1)];
      out[k] = c;
      FWindow[FWinPos] = c;
      FWinPos = (FWinPos + 1) & (kWindow - 1);
    }
  }
  FDecoded += static_cast<uint32_t>(length);
  return length;
}

void LZAriDecoder::BeginDecode() { m_valueAboveLow = ReadBits(17); }

uint32_t LZAriDecoder::ReadBits(int count) {
  while (m_bitCount < count) {
    int byte = m_source.Next();
    if (byte < 0) {
      if (++m_bytesPastEnd > kSlackBytes) throw Exception("Read Error");
      byte = 0xFF;  // past the end every bit reads as 1
    }
    FBitBuffer = (FBitBuffer << 8) | static_cast<uint64_t>(byte);
    m_bitCount += 8;
  }
  m_bitCount -= count;
  return static_cast<uint32_t>((FBitBuffer >> m_bitCount) & ((uint64_t{1} << count) - 1));
}

int LZAriDecoder::DecodeSymbol() {
  uint32_t range = FHigh - FLow;
  uint32_t total = m_model.SymCum(0);
  int symbol = m_model.FindSymbol(((m_valueAboveLow + 1) * total - 1) / range);
  Widen(m_model.SymCum(symbol - 1), m_model.SymCum(symbol), total);
  int code = m_model.CodeOf(symbol);
  m_model.AdaptModel(symbol);
  return code;
}

int LZAriDecoder::DecodeOffset() {
  uint32_t range = FHigh - FLow;
  uint32_t total = LZAriModel::PosCum(0);
  int offset = LZAriModel::FindOffset(((m_valueAboveLow + 1) * total - 1) / range);
  Widen(LZAriModel::PosCum(offset), LZAriModel::PosCum(offset + 1), total);
  return offset;
}

void LZAriDecoder::Widen(uint32_t cumHigh, uint32_t cumLow, uint32_t total) {
  uint32_t range = FHigh - FLow;
  uint32_t low = FLow + range * cumLow / total;
  m_valueAboveLow -= low - FLow;
  FHigh = FLow + range * cumHigh / total;
  FLow = low;
  int doublings = 0;
  for (;;) {
    if (FLow >= kHalf) {
      FLow -= kHalf;
      FHigh -= kHalf;
    } else if (FLow >= kQuarter && FHigh <= kThreeQuarters) {
      FLow -= kQuarter;
      FHigh -= kQuarter;
    } else if (FHigh > kHalf) {
      break;
    }
    FLow += FLow;
    FHigh += FHigh;
    ++doublings;
  }
  // Each doubling shifts one more bit of the stream into the value.
  if (doublings > 0) m_valueAboveLow = (m_valueAboveLow << doublings) | ReadBits(doublings);
}
