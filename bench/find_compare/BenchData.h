// The generated inputs of the find and compare benchmarks, kept in the build folder's benchmark
// data between runs. The default is a modest tree; ORRERY_BENCH_FULL=1 makes the full one
// (20,000 files, about 500 MB, and 1 GB compare files).
#pragma once

#include <cstdint>
#include <string>

struct BenchData {
  std::string tree;           // folder tree for the find benchmarks
  std::string identicalA;     // two identical files
  std::string identicalB;
  std::string sparseChanges;  // identicalA with a few bytes changed far apart
  int fileCount = 0;
  uint64_t treeBytes = 0;        // the size the tree was made for
  uint64_t actualTreeBytes = 0;  // what its files hold
  uint64_t compareBytes = 0;
};

// The word the text searches look for; it appears in about one file in five.
inline const char* const kNeedle = "orrery_needle";

// Made once per process (and reused when a previous run left the same set).
const BenchData& GetBenchData();
