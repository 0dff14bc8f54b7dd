// LZAriDecoder: the classic LZARI decompressor, with bounds on what a stream may ask for.
#include "code_library/LZAriDecoder.h"

#include <bit>
#include <cstring>

#include "rtl/Exception.h"

using namespace lzari;

LZAriDecoder::LZAriDecoder(ScrByteSource& source, uint32_t textSize) : m_source(source), FTextSize(textSize) {
  std::memset(FWindow, ' ', kTextStart);
  BeginDecode();
}

uint64_t LZAriDecoder::MostTextFrom(uint64_t streamBytes) {
  // Every symbol narrows the coder's range, and each halving of the range takes one more bit of
  // the stream. The model keeps every one of its 314 symbols at a frequency of at least 1 and
  // the total below 2^15, so the likeliest symbol has at most (32767 - 313) / 32767 of the
  // range; rounding adds at most one to a range that is never below 0x8002 once widened. Each
  // symbol thus costs at least 0.0138 bits, and gives at most one character as a literal: a
  // match's offset alone costs more than 9 bits for its 60 characters. So a stream gives at most
  // 72.5 characters a bit, 580 a byte, counting the two bytes a stream may run past its end.
  constexpr uint64_t kMostTextPerByte = 580;
  return (streamBytes + kSlackBytes) * kMostTextPerByte;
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
  if (m_bitCount < count) Refill(count);
  m_bitCount -= count;
  return static_cast<uint32_t>((FBitBuffer >> m_bitCount) & ((uint64_t{1} << count) - 1));
}

void LZAriDecoder::Refill(int count) {
  // Takes what the stream has while the buffer has room; bytes past its end are made up only
  // as far as the bits asked for need them, so a stream is refused at the same place as when
  // it was read byte by byte.
  while (m_bitCount <= 56) {
    int byte = m_source.Next();
    if (byte < 0) break;
    FBitBuffer = (FBitBuffer << 8) | static_cast<uint64_t>(byte);
    m_bitCount += 8;
  }
  while (m_bitCount < count) {
    if (++m_bytesPastEnd > kSlackBytes) throw Exception("Read Error");
    FBitBuffer = (FBitBuffer << 8) | 0xFF;  // past the end every bit reads as 1
    m_bitCount += 8;
  }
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
  constexpr uint32_t total = kPositionTotal;  // a constant: the divisions become multiplications
  int offset = LZAriModel::FindOffset(((m_valueAboveLow + 1) * total - 1) / range);
  Widen(LZAriModel::PosCum(offset), LZAriModel::PosCum(offset + 1), total);
  return offset;
}

inline void LZAriDecoder::Widen(uint32_t cumHigh, uint32_t cumLow, uint32_t total) {
  uint32_t range = FHigh - FLow;
  uint32_t low = FLow + range * cumLow / total;
  m_valueAboveLow -= low - FLow;
  // The interval is [low, top], 17 bits wide. The coder doubles it until it straddles the
  // middle without lying inside the middle half; the doublings are settled here all at once.
  uint32_t top = FLow + range * cumHigh / total - 1;
  // While both ends lie in the same half, the bit they share leaves: as many doublings as
  // the ends have leading bits in common. Each doubling shifts a 0 into low and a 1 into top.
  const int shared = std::countl_zero(low ^ top) - 15;
  low = (low << shared) & (kTop - 1);
  top = ((top << shared) | ((uint32_t{1} << shared) - 1)) & (kTop - 1);
  // Then, while low lies in the second quarter and top in the third, the middle half is
  // doubled out: as many times as, from the second bit on, low has a 1 where top has a 0.
  const int underflow = std::countl_one(static_cast<uint32_t>((low & ~top) << 16));
  low = (low << underflow) & (kHalf - 1);
  top = (((top << underflow) | ((uint32_t{1} << underflow) - 1)) & (kHalf - 1)) | (top & kHalf);
  FLow = low;
  FHigh = top + 1;
  // Each doubling shifts one more bit of the stream into the value.
  const int doublings = shared + underflow;
  if (doublings > 0) m_valueAboveLow = (m_valueAboveLow << doublings) | ReadBits(doublings);
}
