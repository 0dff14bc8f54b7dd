// How large a file the editor opens into a page.
#include "engines/editor/PageSizeLimit.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// A page may take at most a sixteenth of the memory: with the text held about five times over
// while it opens, that leaves most of the machine to the other pages and programs.
constexpr std::uint64_t kMemoryShare = 16;
// The page's positions are int, one per character and line break; a file of 1 GiB keeps well
// inside them whatever its line breaks.
constexpr std::uint64_t kMostPositions = std::uint64_t{1} << 30;

AnsiString SizeText(std::uint64_t bytes) {
  char text[64];
  const double megabytes = static_cast<double>(bytes) / (1 << 20);
  if (megabytes >= 1024)
    std::snprintf(text, sizeof text, "%.1f GB", megabytes / 1024);
  else
    std::snprintf(text, sizeof text, "%.1f MB", megabytes);
  return text;
}

}  // namespace

std::uint64_t LargestPageFile(std::uint64_t physicalMemory) {
  // A system that does not say how much memory it has is taken to have a small machine's.
  const std::uint64_t memory = physicalMemory > 0 ? physicalMemory : std::uint64_t{4} << 30;
  return std::min(memory / kMemoryShare, kMostPositions);
}

std::uint64_t PhysicalMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

AnsiString TooLargeToOpenText(const AnsiString& fileName, std::uint64_t size, std::uint64_t largest) {
  return "Cannot open file " + fileName + ": it holds " + SizeText(size) + " (" + std::to_string(size) +
         " bytes), more than the " + SizeText(largest) + " a page can hold safely on this machine.";
}
