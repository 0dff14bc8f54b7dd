// LZAriEncoder: LZSS matching over a 4096-byte window, coded with adaptive arithmetic coding.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "code_library/LZAriModel.h"
#include "code_library/ScrByteSink.h"

class LZAriEncoder {
public:
  // step is called once for every hundredth of the text taken after the first 60 characters.
  LZAriEncoder(ScrByteSink& sink, std::function<void()> step);
  LZAriEncoder(const LZAriEncoder&) = delete;
  LZAriEncoder& operator=(const LZAriEncoder&) = delete;

  // Writes the bit stream of a non-empty text; the output is a pure function of the text.
  void Compress(std::string_view text);

private:
  void ClearTree();
  void AddNode(int r);
  void RemoveNode(int p);
  bool NextTextChar(uint8_t& c);
  void EncodeSymbol(int code);
  void EncodeOffset(int offset);
  void Narrow(uint32_t cumHigh, uint32_t cumLow, uint32_t total);
  void EmitBit(int bit);
  void WriteBit(int bit);
  void FlushBits();
  void FinishEncode();
  bool ProgressDue();

  ScrByteSink& m_sink;
  std::function<void()> m_step;
  LZAriModel m_model;
  std::string_view FSource;
  size_t FRingIn = 0;  // the next character of FSource

  // Positions 4096 to 4154 repeat 0 to 58, so that comparing 60 bytes never wraps.
  uint8_t FWindow[lzari::kWindow + lzari::kLongestMatch - 1] = {};
  int FMatchPos = 0;
  int FMatchLen = 0;
  int FLeft[lzari::kWindow + 1] = {};
  int FRight[lzari::kWindow + 257] = {};  // 4097 to 4352: the roots, one per first byte
  int FParent[lzari::kWindow + 1] = {};

  uint32_t FLow = 0;
  uint32_t FHigh = lzari::kTop;
  int FPending = 0;
  uint32_t FBitBuffer = 0;
  uint32_t FBitMask = 0x80;
  uint32_t FStepEvery = 0;
  uint32_t FStepCount = 0;
};
