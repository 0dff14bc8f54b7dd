// Block-wise pattern search with carry-over.
#include "engines/find_compare/FileFindContentSearch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "rtl/FileFaults.h"
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

ssize_t ReadSome(int fd, char* into, size_t size, const std::string& hostPath) {
  ssize_t n;
  while ((n = FileStepFails(FileStep::Read, hostPath)
                  ? -1
                  : ::read(fd, into, FileStepAllowance(FileStep::Read, hostPath, size))) < 0 &&
         errno == EINTR) {
  }
  return n;
}

#if defined(__x86_64__)
// The loop of FindPattern below, 32 places a step, where the processor has AVX2: the search then
// keeps up with the copy out of the page cache that brings it the bytes (it took half the time
// of a find through a few large files, where the 16-place loop took more than the copy). Stops
// where fewer than 32 places are left and says where in `at`.
__attribute__((target("avx2"))) const char* FindPatternAvx2(const char* text, size_t size, std::string_view pattern,
                                                            size_t& at) {
  const size_t length = pattern.size();
  const __m256i first = _mm256_set1_epi8(pattern.front());
  const __m256i last = _mm256_set1_epi8(pattern.back());
  for (; at + length - 1 + 32 <= size; at += 32) {
    const __m256i starts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + at));
    const __m256i ends = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + at + length - 1));
    unsigned candidates = static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(starts, first), _mm256_cmpeq_epi8(ends, last))));
    while (candidates) {
      const size_t place = at + static_cast<size_t>(__builtin_ctz(candidates));
      if (std::memcmp(text + place + 1, pattern.data() + 1, length - 2) == 0) return text + place;
      candidates &= candidates - 1;
    }
  }
  return nullptr;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

// The first place in text where pattern (not empty) starts, or nullptr. Sixteen places are
// looked at in one step (32 with AVX2): those whose first and last bytes both match the
// pattern's are compared in full.
const char* FindPattern(const char* text, size_t size, std::string_view pattern) {
  const size_t length = pattern.size();
  if (length > size) return nullptr;
  if (length == 1) return static_cast<const char*>(std::memchr(text, pattern[0], size));
  size_t at = 0;
#if defined(__x86_64__)
  if (kHasAvx2) {
    if (const char* hit = FindPatternAvx2(text, size, pattern, at)) return hit;
  }
#endif
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(pattern.front());
  const __m128i last = _mm_set1_epi8(pattern.back());
  for (; at + length - 1 + 16 <= size; at += 16) {
    const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + length - 1));
    unsigned candidates = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
    while (candidates) {
      const size_t place = at + static_cast<size_t>(__builtin_ctz(candidates));
      if (std::memcmp(text + place + 1, pattern.data() + 1, length - 2) == 0) return text + place;
      candidates &= candidates - 1;
    }
  }
#endif
  const void* hit = ::memmem(text + at, size - at, pattern.data(), length);
  return static_cast<const char*>(hit);
}

// The room of whole pages that holds `bytes`.
size_t WholePages(size_t bytes) {
  const size_t page = AlignedBuffer::Alignment();
  return (bytes + page - 1) / page * page;
}

}  // namespace

FileFindContentSearch::FileFindContentSearch(std::string pattern, size_t blockSize)
    : m_pattern(std::move(pattern)),
      m_blockSize(blockSize == 0 ? 1 : blockSize),
      m_carryRoom(WholePages(m_pattern.size() - 1)),
      m_buffer(m_carryRoom + m_blockSize) {}

Result<WorkEnd> FileFindContentSearch::Search(int fd, const std::function<void(uint64_t)>& onMatch,
                                              LongWorkPacer& pacer, std::optional<uint64_t> size,
                                              const std::string& hostPath) {
  const size_t length = m_pattern.size();
  // Each read lands at `block`, on a page boundary; the bytes carried over from the last block
  // lie just before it, and `dataStart` is the file offset of the first of them (of `block`'s
  // first byte when none is carried).
  char* const block = m_buffer.Data() + m_carryRoom;
  size_t carried = 0;
  uint64_t dataStart = 0;
  uint64_t resumeAt = 0;  // no match may start before this offset (the end of the last one)
  uint64_t read = 0;
  while (!size || read < *size) {
    const ssize_t got = ReadSome(fd, block, m_blockSize, hostPath);
    if (got < 0) return FailWithErrno(FailureKind::Unreadable, errno);
    if (got == 0) return WorkEnd::Completed;
    read += static_cast<uint64_t>(got);
    const char* const data = block - carried;
    const size_t filled = carried + static_cast<size_t>(got);

    size_t from = resumeAt > dataStart ? static_cast<size_t>(resumeAt - dataStart) : 0;
    while (from + length <= filled) {
      const char* hit = FindPattern(data + from, filled - from, m_pattern);
      if (!hit) break;
      const size_t at = static_cast<size_t>(hit - data);
      onMatch(dataStart + at);
      from = at + length;
      resumeAt = dataStart + from;
      if (pacer.Tick() && pacer.StopRequested()) return WorkEnd::Stopped;
    }

    const size_t keep = filled < length - 1 ? filled : length - 1;
    std::memmove(block - keep, data + filled - keep, keep);
    dataStart += filled - keep;
    carried = keep;
    if (pacer.TickAndStopRequested()) return WorkEnd::Stopped;
  }
  return WorkEnd::Completed;
}
