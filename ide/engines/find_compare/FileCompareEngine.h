// The compare window's work: two regular files compared byte by byte over their common length,
// block by block (only a block that differs is scanned byte by byte), with 64-bit offsets, a
// stop flag read between blocks, a callback that keeps the windows responsive by time, read
// errors reported, and at most a set number of rows with the count of differences kept exact.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engines/find_compare/FileCompareRow.h"

struct FileCompareCallbacks {
  // One report row; called for the first rowLimit differences only.
  std::function<void(const FileCompareRow& row)> addRow;
  // True once the user asked the compare to stop.
  std::function<bool()> stopRequested;
  // Processes pending messages; called whenever the responsive interval has passed.
  std::function<void()> keepResponsive;
};

struct FileCompareTuning {
  size_t blockSize = size_t{1} << 20;
  uint64_t rowLimit = 1'000'000;
  std::chrono::steady_clock::duration responsiveInterval = std::chrono::milliseconds(30);
};

class FileCompareEngine {
public:
  enum class Outcome { Completed, Stopped, ReadError };
  struct Result {
    Outcome outcome = Outcome::Completed;
    uint64_t differences = 0;
    // For ReadError: the message to show (caption "Error").
    std::string error;
  };

  explicit FileCompareEngine(FileCompareTuning tuning = {});
  ~FileCompareEngine();
  FileCompareEngine(const FileCompareEngine&) = delete;
  FileCompareEngine& operator=(const FileCompareEngine&) = delete;

  // Opens both files for a compare. Returns the refusal to show (caption "Error"), or an empty
  // string when both are open: equal path texts, or a path that is no readable regular file.
  std::string Open(std::string_view firstPath, std::string_view secondPath);
  uint64_t FirstSize() const { return m_firstSize; }
  uint64_t SecondSize() const { return m_secondSize; }
  // When true the window asks "Selected files are not the same size. Compare anyway?".
  bool SizesDiffer() const { return m_firstSize != m_secondSize; }

  // Compares the files Open opened, then closes them whatever the outcome. When more
  // differences exist than the row limit, one CutNote row follows the last row shown.
  Result Compare(const FileCompareCallbacks& callbacks);
  // Closes the files without comparing (the size question answered No).
  void Close();

  // "No differences encountered.", "1 difference encountered.", "%lu differences encountered."
  static std::string Summary(uint64_t differences);

private:
  struct OpenFiles;

  FileCompareTuning m_tuning;
  std::unique_ptr<OpenFiles> m_files;
  uint64_t m_firstSize = 0;
  uint64_t m_secondSize = 0;
};
