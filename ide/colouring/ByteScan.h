// ByteScan: finding bytes sixteen at a time where the processor can (SSE2), one at a time
// elsewhere; the colouring's searches for line breaks, reserved characters and word ends.
#pragma once

#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "rtl/AsciiText.h"

namespace byte_scan {

// The first byte from p on that is one of Bytes, or end.
template <char... Bytes>
const char* FindAny(const char* p, const char* end) {
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
    if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  while (p < end && ((*p != Bytes) && ...)) ++p;
  return p;
}

// The first byte from p on that is not a letter, digit or underscore, or end.

#if defined(__SSE2__)
// 0xFF in each place of block that holds a letter, digit or underscore.
inline __m128i WordBytes(__m128i block) {
  const __m128i zero = _mm_setzero_si128();
  // Bytes in a range, as unsigned differences from its first byte no larger than its width.
  const __m128i fromA = _mm_sub_epi8(_mm_or_si128(block, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
  const __m128i letter = _mm_cmpeq_epi8(_mm_subs_epu8(fromA, _mm_set1_epi8(25)), zero);
  const __m128i from0 = _mm_sub_epi8(block, _mm_set1_epi8('0'));
  const __m128i digit = _mm_cmpeq_epi8(_mm_subs_epu8(from0, _mm_set1_epi8(9)), zero);
  const __m128i underscore = _mm_cmpeq_epi8(block, _mm_set1_epi8('_'));
  return _mm_or_si128(_mm_or_si128(letter, digit), underscore);
}
#endif

inline const char* EndOfWord(const char* p, const char* end) {
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int word = _mm_movemask_epi8(WordBytes(block));
    if (word != 0xFFFF) return p + __builtin_ctz(static_cast<unsigned>(~word));
  }
#endif
  while (p < end && IsIdentifierByte(*p)) ++p;
  return p;
}

// The first size (1 to 8) bytes of a word of letters, digits and underscores, a-z folded to
// A-Z, the first in the lowest byte; at least eight bytes from p must be readable.
inline std::uint64_t PackWord(const char* p, std::size_t size) {
  std::uint64_t bytes = 0;
  __builtin_memcpy(&bytes, p, 8);
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte is the lowest");
  if (size < 8) bytes &= (std::uint64_t{1} << (8 * size)) - 1;
  // Of these bytes only a-z have both 0x40 and 0x20 set: clearing 0x20 there folds them.
  return bytes & ~((bytes >> 1) & bytes & 0x2020202020202020ull);
}

}  // namespace byte_scan
