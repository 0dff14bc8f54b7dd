// The reference the decoder is measured against: the classic 1989 LZARI decompressor as it was
// published, one bit at a time through a getc-style reader, binary searches over the cumulative
// frequencies and three divisions per symbol. Only its input and output moved from files to
// memory (the next byte of a string, the text appended to a string), so that both sides do the
// same work.
#include "ClassicLzari.h"

#include <cstdint>
#include <stdexcept>

namespace {

// Used as the mask N - 1, so N must stay a power of two; decoded positions lie in 0..N-1.
constexpr int N = 4096;
constexpr int F = 60;
constexpr int THRESHOLD = 2;
constexpr int M = 15;
constexpr unsigned long Q1 = 1UL << M;
constexpr unsigned long Q2 = 2 * Q1;
constexpr unsigned long Q3 = 3 * Q1;
constexpr unsigned long Q4 = 4 * Q1;
constexpr unsigned long MAX_CUM = Q1 - 1;
// Codes 0..255 are literals and 256..313 are matches; a match code c copies c - 255 + THRESHOLD
// bytes, so 256 copies 3 and 313 copies F, 60.
constexpr int N_CHAR = 256 - THRESHOLD + F;

struct Classic {
  std::string_view in;
  std::size_t at = 0;
  std::string* out = nullptr;

  unsigned long low = 0, high = Q4, value = 0;
  // Symbols 1..N_CHAR are kept in falling frequency; symbol i owns [sym_cum[i], sym_cum[i-1]) and
  // sym_cum[0] is the total.
  int char_to_sym[N_CHAR];
  int sym_to_char[N_CHAR + 1];
  unsigned int sym_freq[N_CHAR + 1];
  unsigned int sym_cum[N_CHAR + 1];
  // Position p weighs 10000 / (p + 201), so position 0 weighs 49 and position 4095 weighs 2.
  unsigned int position_cum[N + 1];
  unsigned char text_buf[N + F - 1];
  unsigned int buffer = 0, mask = 0;

  int getc() { return at < in.size() ? static_cast<unsigned char>(in[at++]) : -1; }

  // Bits are taken from the top of each byte down; past the end, getc's -1 becomes all ones, so
  // every further bit reads 1.
  int GetBit() {
    if ((mask >>= 1) == 0) {
      buffer = static_cast<unsigned int>(getc());
      mask = 128;
    }
    return (buffer & mask) != 0;
  }

  // Each character starts as symbol ch + 1 with frequency 1, so sym_cum[k] is 314 - k.
  void StartModel() {
    sym_cum[N_CHAR] = 0;
    for (int sym = N_CHAR; sym >= 1; sym--) {
      int ch = sym - 1;
      char_to_sym[ch] = sym;
      sym_to_char[sym] = ch;
      sym_freq[sym] = 1;
      sym_cum[sym - 1] = sym_cum[sym] + sym_freq[sym];
    }
    sym_freq[0] = 0;
    position_cum[N] = 0;
    for (int i = N; i >= 1; i--) position_cum[i - 1] = position_cum[i] + 10000 / (i + 200);
  }

  void UpdateModel(int sym) {
    int i;
    // Halving keeps each frequency at least 1, since (1 + 1) >> 1 is 1, and rebuilds the sums.
    if (sym_cum[0] >= MAX_CUM) {
      unsigned int c = 0;
      for (i = N_CHAR; i > 0; i--) {
        sym_cum[i] = c;
        c += (sym_freq[i] = (sym_freq[i] + 1) >> 1);
      }
      sym_cum[0] = c;
    }
    // Finds the first symbol of equal frequency, stopping at 1 because sym_freq[0] is 0; swapping
    // with it keeps the order falling after the increment.
    for (i = sym; sym_freq[i] == sym_freq[i - 1]; i--) {
    }
    if (i < sym) {
      int ch_i = sym_to_char[i];
      int ch_sym = sym_to_char[sym];
      sym_to_char[i] = ch_sym;
      sym_to_char[sym] = ch_i;
      char_to_sym[ch_i] = sym;
      char_to_sym[ch_sym] = i;
    }
    sym_freq[i]++;
    while (--i >= 0) sym_cum[i]++;
  }

  // Returns the smallest i with sym_cum[i] <= x, the symbol whose range holds x.
  int BinarySearchSym(unsigned int x) {
    int i = 1, j = N_CHAR;
    while (i < j) {
      int k = (i + j) / 2;
      if (sym_cum[k] > x)
        i = k + 1;
      else
        j = k;
    }
    return i;
  }

  int BinarySearchPos(unsigned int x) {
    int i = 1, j = N;
    while (i < j) {
      int k = (i + j) / 2;
      if (position_cum[k] > x)
        i = k + 1;
      else
        j = k;
    }
    // The smallest i with position_cum[i] <= x, less one, is the position owning x.
    return i - 1;
  }

  void StartDecode() {
    for (int i = 0; i < M + 2; i++) value = 2 * value + static_cast<unsigned long>(GetBit());
  }

  // Until the interval straddles Q2 without fitting in [Q1, Q3], it is moved down (by Q2 from the
  // top half, by Q1 from the middle) and doubled, with a new bit taken into value.
  void Renormalise() {
    for (;;) {
      if (low >= Q2) {
        value -= Q2;
        low -= Q2;
        high -= Q2;
      } else if (low >= Q1 && high <= Q3) {
        value -= Q1;
        low -= Q1;
        high -= Q1;
      } else if (high > Q2) {
        break;
      }
      low += low;
      high += high;
      value = 2 * value + static_cast<unsigned long>(GetBit());
    }
  }

  int DecodeChar() {
    unsigned long range = high - low;
    // At start, value 65536 with total 314 gives 20578617 / 131072 = 157; as sym_cum[k] is 314 -
    // k, that picks symbol 157, character 156.
    int sym = BinarySearchSym(static_cast<unsigned int>(((value - low + 1) * sym_cum[0] - 1) / range));
    // high is set first because it needs the old low.
    high = low + (range * sym_cum[sym - 1]) / sym_cum[0];
    low += (range * sym_cum[sym]) / sym_cum[0];
    Renormalise();
    // Taken before UpdateModel, which may swap sym_to_char[sym].
    int ch = sym_to_char[sym];
    UpdateModel(sym);
    return ch;
  }

  int DecodePosition() {
    unsigned long range = high - low;
    int position = BinarySearchPos(static_cast<unsigned int>(((value - low + 1) * position_cum[0] - 1) / range));
    high = low + (range * position_cum[position]) / position_cum[0];
    low += (range * position_cum[position + 1]) / position_cum[0];
    Renormalise();
    return position;
  }

  void Decode(unsigned long textsize) {
    if (textsize == 0) return;
    StartDecode();
    StartModel();
    // A match reaching back before the start of the text copies these spaces.
    for (int i = 0; i < N - F; i++) text_buf[i] = ' ';
    int r = N - F;
    for (unsigned long count = 0; count < textsize;) {
      int c = DecodeChar();
      if (c < 256) {
        out->push_back(static_cast<char>(c));
        text_buf[r++] = static_cast<unsigned char>(c);
        r &= (N - 1);
        count++;
      } else {
        // Position 0 is the byte written last: with r at 4036 it gives 4035.
        int i = (r - DecodePosition() - 1) & (N - 1);
        int j = c - 255 + THRESHOLD;
        // Copying a byte at a time lets a match overlap the bytes it is writing.
        for (int k = 0; k < j; k++) {
          c = text_buf[(i + k) & (N - 1)];
          out->push_back(static_cast<char>(c));
          text_buf[r++] = static_cast<unsigned char>(c);
          r &= (N - 1);
          count++;
        }
      }
    }
  }
};

}  // namespace

std::string ClassicLzariDecode(std::string_view container) {
  // The header is "SCR" and the length, low byte first, so 00 01 00 00 is 256; the stream starts
  // at byte 7.
  if (container.size() < 7 || container.substr(0, 3) != "SCR") throw std::runtime_error("not an SCR container");
  unsigned long textsize = 0;
  for (int i = 0; i < 4; ++i) {
    textsize |= static_cast<unsigned long>(static_cast<unsigned char>(container[3 + i])) << (8 * i);
  }
  Classic classic;
  classic.in = container.substr(7);
  std::string text;
  text.reserve(textsize);
  classic.out = &text;
  classic.Decode(textsize);
  return text;
}
