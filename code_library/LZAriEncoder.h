// LZAriEncoder: LZSS matching over a 4096-byte window, coded with adaptive arithmetic coding.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "code_library/LZAriModel.h"

class LZAriEncoder {
public:
  // The stream is appended to out, which must outlive the encoder. step is called once for
  // every hundredth of the text taken after the first 60 characters.
  LZAriEncoder(std::string& out, std::function<void()> step);
  LZAriEncoder(const LZAriEncoder&) = delete;
  LZAriEncoder& operator=(const LZAriEncoder&) = delete;

  // Writes the bit stream of a non-empty text; the output is a pure function of the text.
  void Compress(std::string_view text);

private:
  void ClearTree();
  uint64_t HeadAt(int p) const;
  void AddNode(int r);
  void ReplaceNode(int p, int r);
  void RemoveNode(int p);
  bool NextTextChar(uint8_t& c);
  void EncodeSymbol(int code);
  void EncodeOffset(int offset);
  void Narrow(uint32_t cumHigh, uint32_t cumLow, uint32_t total);
  void EmitBit(int bit);
  // Appends count bits (at most 32), most significant first; whole bytes go to the output.
  void WriteBits(uint64_t bits, int count);
  void FlushBits();
  void FinishEncode();
  bool ProgressDue();

  std::string& m_out;
  std::function<void()> m_step;
  LZAriModel m_model;
  std::string_view FSource;
  size_t FRingIn = 0;  // the next character of FSource

  // Positions 4096 to 4154 repeat 0 to 58, so that comparing 60 bytes never wraps.
  uint8_t FWindow[lzari::kWindow + lzari::kLongestMatch - 1] = {};
  int FMatchPos = 0;
  int FMatchLen = 0;
  // Both children of a node side by side (left, right), so that one load fetches the pair.
  // Entries 4097 to 4352 are the roots, one per first byte; their strings hang to the right.
  uint16_t FChild[lzari::kWindow + 257][2] = {};
  uint16_t FParent[lzari::kWindow + 1] = {};

  uint32_t FLow = 0;
  uint32_t FHigh = lzari::kTop;
  int FPending = 0;
  uint64_t FBitBuffer = 0;  // the bits not yet written, in its low FBitCount bits
  int FBitCount = 0;
  uint32_t FStepEvery = 0;
  uint32_t FStepCount = 0;
};
