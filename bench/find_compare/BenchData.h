// The generated inputs of the find and compare benchmarks, kept in the build folder's benchmark
// data between runs. The default is a modest tree and compare files of 64 and 256 MB;
// ORRERY_BENCH_FULL=1 makes the full set (20,000 files, about 500 MB, and 1 GB compare files).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Files of one size for the compare benchmarks.
struct CompareSet {
  uint64_t bytes = 0;
  std::string identicalA;  // two identical files
  std::string identicalB;
  std::string sparseChanges;  // identicalA with a few bytes changed far apart
  std::string denseChanges;   // identicalA with kDenseChanges bytes changed, evenly spread
};

// As many differences as a compare lists in the dense case, whatever the files' size.
inline constexpr uint64_t kDenseChanges = 65'536;

struct BenchData {
  std::string tree;        // folder tree for the find benchmarks
  std::string largeFiles;  // a folder of a few large files: the first file of each compare set
  uint64_t largeFilesBytes = 0;
  std::vector<CompareSet> compareSets;
  int fileCount = 0;
  uint64_t treeBytes = 0;        // the size the tree was made for
  uint64_t actualTreeBytes = 0;  // what its files hold
};

// The word the text searches look for; it appears in about one file in five.
inline const char* const kNeedle = "orrery_needle";

// Made once per process (and reused when a previous run left the same set).
const BenchData& GetBenchData();
