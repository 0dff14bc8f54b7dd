// The find window's walk: lists the files of a folder tree whose names match a mask, or searches
// them for a byte pattern and lists every place it occurs. Runs on the caller's thread; a stop
// flag is read on entering each folder, between entries and inside a file's search, and a
// callback keeps the windows responsive by time. The real paths are opened and listed; folder
// links are never followed; only regular files are listed or searched; one walk runs at a time.
// At most a set number of lines is listed; the matches beyond are counted, and a closing line
// says how many there were.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engines/find_compare/FileFindContentSearch.h"
#include "rtl/Result.h"

struct FileFindRequest {
  // The folder to start in, as the folder list names it ("\" separators are mapped).
  std::string folder;
  // DOS wildcard for the files' names.
  std::string mask;
  bool recurse = false;
  // The bytes to search for; absent for a name-only find.
  std::optional<std::string> pattern;
};

struct FileFindCallbacks {
  // One result line: a file's path, "    Found at: %Xh", "    Error opening file", ...
  std::function<void(const std::string& line)> addLine;
  // True once the user asked the walk to stop.
  std::function<bool()> stopRequested;
  // Processes pending messages; called whenever the responsive interval has passed.
  std::function<void()> keepResponsive;
};

// A listed line costs the window's list some hundreds of bytes: a hundred thousand lines are more
// than anyone reads and keep the list within some tens of megabytes, where a file with a match
// at every byte would otherwise list billions.
inline constexpr uint64_t kFileFindLineLimit = 100'000;

struct FileFindTuning {
  size_t blockSize = FileFindContentSearch::kDefaultBlockSize;
  uint64_t lineLimit = kFileFindLineLimit;
  std::chrono::steady_clock::duration responsiveInterval = std::chrono::milliseconds(30);
};

class FileFindEngine {
public:
  explicit FileFindEngine(FileFindCallbacks callbacks, FileFindTuning tuning = {});

  // Walks the tree, adding result lines as it goes (a file that cannot be opened or read is such
  // a line, not a failure). A call made while a walk is running (from a handler run by
  // keepResponsive) starts nothing and fails as Busy.
  Result<WorkEnd> Run(const FileFindRequest& request);
  bool Running() const { return m_running; }

  static std::string FoundAtLine(uint64_t offset);
  // The closing line of a list cut after `shown` lines; `matches` counts the listed files of a
  // name find, the places found of a content find.
  static std::string CutLine(uint64_t shown, uint64_t matches, WorkEnd end);
  static const char* const kErrorOpeningLine;
  static const char* const kErrorReadingLine;

private:
  struct Walk;
  void WalkDirectory(Walk& walk, int folderFd, const std::string& path);
  void SearchFileForBytes(Walk& walk, int folderFd, const std::string& name, const std::string& path);
  void AddLine(Walk& walk, const std::string& line);
  void AddMatch(Walk& walk, const std::string& line);

  FileFindCallbacks m_callbacks;
  FileFindTuning m_tuning;
  bool m_running = false;
};
