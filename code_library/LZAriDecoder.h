// LZAriDecoder: turns an LZARI bit stream back into text, one token at a time.
//
// The stream comes from untrusted files. The decoder never reads outside its window or tables,
// never produces more than the declared length, and stops with "Read Error" as soon as the
// stream runs more than two bytes past its end (a valid stream never needs more) or a match
// would run past the declared length. MostTextFrom tells the longest text a stream of a given
// size can produce at all, so a reader can refuse a larger declared length before decoding.
#pragma once

#include <cstdint>

#include "code_library/LZAriModel.h"
#include "code_library/ScrByteSource.h"

class LZAriDecoder {
public:
  // Starts decoding a stream for a text of textSize (more than 0) characters.
  LZAriDecoder(ScrByteSource& source, uint32_t textSize);
  LZAriDecoder(const LZAriDecoder&) = delete;
  LZAriDecoder& operator=(const LZAriDecoder&) = delete;

  // The most characters that any stream of streamBytes bytes decodes to before it runs past
  // its end and is refused.
  static uint64_t MostTextFrom(uint64_t streamBytes);

  // Decodes the next token (1 to 60 characters) into out, which holds at least 60 bytes,
  // and tells how many characters it gave. Call only while Decoded() is below the text size.
  int DecodeToken(uint8_t* out);
  uint32_t Decoded() const { return FDecoded; }
  uint32_t TextSize() const { return FTextSize; }

private:
  void BeginDecode();
  // The next count bits of the stream (at most 32), most significant first.
  uint32_t ReadBits(int count);
  // Fills the bit buffer with at least count bits.
  void Refill(int count);
  int DecodeSymbol();
  int DecodeOffset();
  [[gnu::always_inline]] void Widen(uint32_t cumHigh, uint32_t cumLow, uint32_t total);

  static constexpr int kSlackBytes = 2;  // bytes past the end a valid stream may still need

  ScrByteSource& m_source;
  LZAriModel m_model;
  uint8_t FWindow[lzari::kWindow] = {};
  int FWinPos = lzari::kTextStart;
  uint32_t FTextSize;
  uint32_t FDecoded = 0;
  uint32_t FLow = 0;
  uint32_t FHigh = lzari::kTop;
  // The decoder's value less the low bound: every step of the coder changes both alike, so the
  // difference alone carries what decoding needs (modulo 2^32, as the value itself would).
  uint32_t m_valueAboveLow = 0;
  uint64_t FBitBuffer = 0;  // bits read but not yet used, in its low m_bitCount bits
  int m_bitCount = 0;
  int m_bytesPastEnd = 0;
};
