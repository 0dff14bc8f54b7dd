// Block-wise byte compare of two files.
#include "engines/find_compare/FileCompareEngine.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engines/find_compare/LongWorkPacer.h"
#include "rtl/AlignedBuffer.h"
#include "rtl/FileContent.h"
#include "rtl/HostPath.h"

namespace {

// Holds one side of a compare; each ReadBlock goes on from where the last stopped, so the two
// files advance in step.
class InputFile {
public:
  // Regular files only; non-blocking, so a FIFO given by name cannot hang the window. Gives
  // back the file's size.
  Result<uint64_t> Open(std::string_view systemPath) {
    Result<OpenedFile> opened = OpenRegularFile(HostPath(systemPath));
    if (!opened) return Unexpected(std::move(opened).error());
    // The handle replaces m_file only after the open succeeds.
    m_file = std::move(opened->handle);
    ::posix_fadvise(m_file.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return opened->size;
  }

  // Fills `into` up to `size` bytes unless the file ends first; -1 on a read error.
  ssize_t ReadBlock(char* into, size_t size) {
    size_t filled = 0;
    while (filled < size) {
      const ssize_t got = ::read(m_file.Get(), into + filled, size - filled);
      // An interrupted read is retried; any other error returns -1, and the bytes this call
      // already filled are dropped.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return -1;
      // Reading on until size is reached keeps a short read from the kernel from looking like the
      // end of the file, which Compare takes from the first block shorter than blockSize.
      if (got == 0) break;
      filled += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(filled);
  }

private:
  FileHandle m_file;
};

// CountOf(1, "byte", "bytes") gives "1 byte"; CountOf(2, ...) gives "2 bytes".
std::string CountOf(uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Where the first count bytes of a and b first differ, or count when they do not. Sixteen bytes
// are looked at in one step; a block of differences every few hundred bytes is then scanned at
// the memory's speed rather than a byte at a time.
size_t FirstDifference(const char* a, const char* b, size_t count) {
  size_t at = 0;
#if defined(__SSE2__)
  for (; at + 16 <= count; at += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
    const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
    // cmpeq sets each equal byte to 0xFF and movemask packs them into 16 bits; a first difference
    // at index 3 gives equal 0xFFF7, ~equal ends in binary 1000, and ctz returns at + 3.
    if (equal != 0xFFFF) return at + static_cast<size_t>(__builtin_ctz(~equal));
  }
#endif
  // The tail under 16 bytes is finished by std::mismatch, or the whole range without SSE2; when
  // nothing differs, first is a + count, so count comes back.
  return static_cast<size_t>(std::mismatch(a + at, a + count, b + at).first - a);
}

// The failure of opening one of the files, with the refusal the window shows for it.
Unexpected<Failure> Refusal(Failure failure, const char* message) {
  // The opening failure keeps its kind; only its message becomes the window's text.
  failure.message = message;
  return Unexpected(std::move(failure));
}

}  // namespace

struct FileCompareEngine::OpenFiles {
  InputFile first;
  InputFile second;
};

FileCompareEngine::FileCompareEngine(FileCompareTuning tuning) : m_tuning(tuning) {
  // With blockSize 0, common could never be less than blockSize and Compare's loop would never
  // end.
  if (m_tuning.blockSize == 0) m_tuning.blockSize = 1;
}

FileCompareEngine::~FileCompareEngine() = default;

Result<void> FileCompareEngine::Open(std::string_view firstPath, std::string_view secondPath) {
  // Files of an earlier Open are dropped first, so after a failed Open, Compare finds nothing to
  // compare.
  Close();
  // Only the texts are compared, so two spellings of one path pass here.
  if (firstPath == secondPath) return Fail(FailureKind::Refused, "Please select two different files.");
  auto files = std::make_unique<OpenFiles>();
  // The files live in a local until both are open: when the second fails, the first closes as
  // files goes out of scope, though m_firstSize has already been set.
  const Result<uint64_t> firstSize = files->first.Open(firstPath);
  if (!firstSize) return Refusal(firstSize.error(), "Unable to open first file. Please select a valid path/filename.");
  m_firstSize = *firstSize;
  const Result<uint64_t> secondSize = files->second.Open(secondPath);
  if (!secondSize)
    return Refusal(secondSize.error(), "Unable to open second file. Please select a valid path/filename.");
  m_secondSize = *secondSize;
  m_files = std::move(files);
  return {};
}

void FileCompareEngine::Close() { m_files.reset(); }

std::string FileCompareEngine::Summary(uint64_t differences) {
  if (differences == 0) return "No differences encountered.";
  if (differences == 1) return "1 difference encountered.";
  return std::to_string(differences) + " differences encountered.";
}

std::string FileCompareEngine::Summary(const Comparison& comparison, std::string_view firstPath,
                                       std::string_view secondPath) const {
  if (!SizesDiffer()) return Summary(comparison.differences);
  const std::string found =
      comparison.differences == 0 ? "No differences" : CountOf(comparison.differences, "difference", "differences");
  const bool firstLonger = m_firstSize > m_secondSize;
  // Sizes 7 and 5 with one difference give "1 difference in the first 5 bytes;", then the first
  // path and "is 2 bytes longer.".
  const uint64_t longerBy = firstLonger ? m_firstSize - m_secondSize : m_secondSize - m_firstSize;
  return found + " in the first " + CountOf(comparison.compared, "byte", "bytes") + "; " +
         std::string(firstLonger ? firstPath : secondPath) + " is " + CountOf(longerBy, "byte", "bytes") + " longer.";
}

Result<FileCompareEngine::Comparison> FileCompareEngine::Compare(const FileCompareCallbacks& callbacks) {
  Comparison result;
  // Without an open pair (no Open, after Close or after an earlier Compare), the result is an
  // empty Completed comparison.
  if (!m_files) return result;
  // Moving the files out closes them on every return, and the next Compare finds none.
  const std::unique_ptr<OpenFiles> files = std::move(m_files);
  LongWorkPacer pacer(callbacks.keepResponsive, m_tuning.responsiveInterval, callbacks.stopRequested);
  const size_t blockSize = m_tuning.blockSize;
  AlignedBuffer first(blockSize);
  AlignedBuffer second(blockSize);

  // Every difference is counted, but rows go out only for the first rowLimit: with rowLimit 2 and
  // 5 differences, the rows are 1, 2 and CutNote(2), and differences ends at 5.
  auto record = [&](uint64_t offset, char a, char b) {
    ++result.differences;
    if (result.differences <= m_tuning.rowLimit && callbacks.addRow) {
      callbacks.addRow(FileCompareRow::For(offset, static_cast<unsigned char>(a), static_cast<unsigned char>(b)));
    } else if (result.differences == m_tuning.rowLimit + 1 && callbacks.addRow) {
      callbacks.addRow(FileCompareRow::CutNote(m_tuning.rowLimit));
    }
  };

  while (true) {
    if (pacer.TickAndStopRequested()) {
      result.end = WorkEnd::Stopped;
      return result;
    }
    const ssize_t gotFirst = files->first.ReadBlock(first.Data(), blockSize);
    // Once the first read has failed, the second file is not read.
    const ssize_t gotSecond = gotFirst < 0 ? 0 : files->second.ReadBlock(second.Data(), blockSize);
    if (gotFirst < 0 || gotSecond < 0)
      return Fail(FailureKind::Unreadable, gotFirst < 0 ? "Unable to read first file." : "Unable to read second file.");
    // Bytes past the shorter file's end are never compared; Summary reports them as the length
    // difference.
    const size_t common = static_cast<size_t>(std::min(gotFirst, gotSecond));
    const char* a = first.Data();
    const char* b = second.Data();
    // Identical blocks skip the search for where they differ.
    if (std::memcmp(a, b, common) != 0) {
      for (size_t at = FirstDifference(a, b, common); at < common;
           at += 1 + FirstDifference(a + at + 1, b + at + 1, common - at - 1)) {
        record(result.compared + at, a[at], b[at]);
        // The stop is also looked at within a block, but only when Tick returns true, so a block
        // full of differences cannot hold it off to the block's end.
        if (pacer.Tick() && pacer.StopRequested()) {
          result.end = WorkEnd::Stopped;
          return result;
        }
      }
    }
    // A stop within a block returns before this line, leaving compared at the block's start.
    result.compared += common;
    // A block shorter than blockSize means a file ended; equal files ending on a block edge take
    // one more round with common 0.
    if (common < blockSize) return result;
  }
}
