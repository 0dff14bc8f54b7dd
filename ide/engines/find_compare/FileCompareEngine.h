// The compare window's work: two regular files compared byte by byte over their common length,
// block by block (only a block that differs is searched for where), with 64-bit offsets, a
// stop flag read between blocks and between differences, a callback that keeps the windows
// responsive by time, a read error reported as the compare's failure, and at most a set number
// of rows with the count of differences kept exact.
//
// The files are read, not mapped: on the machines this runs on (virtual ones among them) a
// mapped page costs more to reach the first time than copying it out of the page cache into a
// block that stays in the processor's cache, and a file cut short under a mapping would end the
// program with a bus error.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engines/find_compare/FileCompareRow.h"
#include "engines/find_compare/LongWorkPacer.h"
#include "rtl/Result.h"

struct FileCompareCallbacks {
  // One report row; called for the first rowLimit differences only.
  std::function<void(const FileCompareRow& row)> addRow;
  // True once the user asked the compare to stop.
  std::function<bool()> stopRequested;
  // Processes pending messages; called whenever the responsive interval has passed.
  std::function<void()> keepResponsive;
};

// Two blocks of this size fit in a processor's second-level cache, where the copy out of the page
// cache writes them and the comparison reads them; with blocks of 1 MiB both met in main memory
// and the compare took a third longer.
inline constexpr size_t kFileCompareBlockSize = size_t{128} << 10;

struct FileCompareTuning {
  size_t blockSize = kFileCompareBlockSize;
  uint64_t rowLimit = 1'000'000;
  std::chrono::steady_clock::duration responsiveInterval = std::chrono::milliseconds(30);
};

class FileCompareEngine {
public:
  // What a compare found up to its end or the user's stop.
  struct Comparison {
    WorkEnd end = WorkEnd::Completed;
    uint64_t differences = 0;
    // How many bytes of each file were compared.
    uint64_t compared = 0;
  };

  explicit FileCompareEngine(FileCompareTuning tuning = {});
  ~FileCompareEngine();
  FileCompareEngine(const FileCompareEngine&) = delete;
  FileCompareEngine& operator=(const FileCompareEngine&) = delete;

  // Opens both files for a compare. Fails, with the refusal to show (caption "Error") as its
  // message, on equal path texts (Refused) or on a path that is no readable regular file
  // (Missing or Unreadable).
  Result<void> Open(std::string_view firstPath, std::string_view secondPath);
  uint64_t FirstSize() const { return m_firstSize; }
  uint64_t SecondSize() const { return m_secondSize; }
  // When true the window asks "Selected files are not the same size. Compare anyway?".
  bool SizesDiffer() const { return m_firstSize != m_secondSize; }

  // Compares the files Open opened, then closes them whatever the outcome. When more
  // differences exist than the row limit, one CutNote row follows the last row shown. A read
  // error fails the compare (Unreadable), with the message to show (caption "Error").
  Result<Comparison> Compare(const FileCompareCallbacks& callbacks);
  // Closes the files without comparing (the size question answered No).
  void Close();

  // "No differences encountered.", "1 difference encountered.", "%lu differences encountered."
  static std::string Summary(uint64_t differences);
  // The summary of a completed compare of the files Open opened, the paths as the window shows
  // them: as above when their sizes are equal; otherwise the count in the part compared, then
  // which file is longer and by how much ("No differences in the first 10 bytes; b.bin is 2
  // bytes longer.").
  std::string Summary(const Comparison& comparison, std::string_view firstPath, std::string_view secondPath) const;

private:
  struct OpenFiles;

  FileCompareTuning m_tuning;
  std::unique_ptr<OpenFiles> m_files;
  uint64_t m_firstSize = 0;
  uint64_t m_secondSize = 0;
};
