// Generation of the benchmark tree and compare files.
#include "BenchData.h"

#include "BenchSummary.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

// Any non-empty value other than "0" selects the full set; an unset, empty or "0" variable keeps
// the small one.
bool FullSize() {
  const char* full = std::getenv("ORRERY_BENCH_FULL");
  return full && *full && std::string(full) != "0";
}

// Text that looks like sources: words of letters and digits, blanks and line breaks.
std::string SourceLikeText(std::mt19937_64& random, size_t size, bool withNeedle) {
  // The modulus below subtracts one so the terminating NUL is never picked.
  static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_,.;:()[]";
  std::string text;
  text.reserve(size + 64);
  // The loop may overshoot `size` by at most a word, a separator and the needle, which the extra
  // 64 reserved bytes cover.
  while (text.size() < size) {
    const size_t word = 1 + random() % 10;
    for (size_t i = 0; i < word; ++i) text += kAlphabet[random() % (sizeof kAlphabet - 1)];
    text += (random() % 8 == 0) ? '\n' : ' ';
    // Only files chosen by the caller can hold the needle, and then about once per 4000 words.
    if (withNeedle && random() % 4000 == 0) text += kNeedle;
  }
  return text;
}

void MakeTree(const std::string& root, int files, uint64_t bytes) {
  // A fixed seed makes the tree the same on every build, so results compare across runs.
  std::mt19937_64 random(20261216);
  const uint64_t average = bytes / static_cast<uint64_t>(files);
  for (int i = 0; i < files; ++i) {
    const std::string folder = root + "/d" + std::to_string(i % 40) + "/s" + std::to_string(i % 7);
    std::filesystem::create_directories(folder);
    // Sizes spread from half to one and a half times the average: with 50 MB over 2000 files the
    // average is 26214, so sizes fall in 13107..39320.
    const size_t size = static_cast<size_t>(average / 2 + random() % average);
    // Every fifth file may carry the needle.
    std::ofstream(folder + "/file" + std::to_string(i) + ".asm", std::ios::binary)
        << SourceLikeText(random, size, i % 5 == 0);
  }
}

// Changes the byte at each of the offsets from `first` on, `step` apart.
void ChangeBytes(const std::string& path, uint64_t bytes, uint64_t first, uint64_t step) {
  // Opening for input and output keeps the existing contents instead of truncating them.
  std::fstream changed(path, std::ios::binary | std::ios::in | std::ios::out);
  for (uint64_t at = first; at < bytes; at += step) {
    changed.seekg(static_cast<std::streamoff>(at));
    const char original = static_cast<char>(changed.get());
    changed.seekp(static_cast<std::streamoff>(at));
    // XOR with a nonzero mask changes every chosen byte.
    changed.put(static_cast<char>(original ^ 0x5A));
  }
}

void MakeCompareFiles(const CompareSet& set) {
  std::mt19937_64 random(7);
  std::ofstream a(set.identicalA, std::ios::binary);
  std::vector<uint64_t> block((1 << 20) / sizeof(uint64_t));
  // Whole 1 MiB blocks are written, so the file's size is `bytes` only when it is a multiple of 1
  // MiB, as every size used here is.
  for (uint64_t written = 0; written < set.bytes; written += block.size() * sizeof(uint64_t)) {
    for (auto& word : block) word = random();
    a.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size() * sizeof(uint64_t)));
  }
  a.close();
  // All three start as exact copies so that only the bytes changed below differ.
  for (const std::string* copy : {&set.identicalB, &set.sparseChanges, &set.denseChanges})
    std::filesystem::copy_file(set.identicalA, *copy, std::filesystem::copy_options::overwrite_existing);
  // For 64 MiB this changes 9 bytes, from 12345 up to 62234561.
  ChangeBytes(set.sparseChanges, set.bytes, 12345, 7'777'777);
  // The step is bytes / 65536 (1024 for 64 MiB), so offsets 100, 1124, … give exactly
  // kDenseChanges changes.
  ChangeBytes(set.denseChanges, set.bytes, 100, set.bytes / kDenseChanges);
}

CompareSet CompareSetIn(const std::string& base, uint64_t bytes) {
  const std::string prefix = base + "/" + std::to_string(bytes >> 20) + "mb_";
  return {bytes, prefix + "identical_a.bin", prefix + "identical_b.bin", prefix + "sparse_changes.bin",
          prefix + "dense_changes.bin"};
}

BenchData Make() {
  BenchData data;
  const bool full = FullSize();
  data.fileCount = full ? 20000 : 2000;
  data.treeBytes = full ? 500ull << 20 : 50ull << 20;
  const std::string base = bench::DataFolder() + "/find_compare/" + (full ? "full" : "small");
  data.tree = base + "/tree";
  for (uint64_t bytes : full ? std::vector<uint64_t>{1ull << 30} : std::vector<uint64_t>{64ull << 20, 256ull << 20})
    data.compareSets.push_back(CompareSetIn(base, bytes));
  // The stamp names what was made, so a change of sizes makes the data anew.
  const std::string stamp = base + "/complete";
  // For the small set the stamp reads "2000 52428800 67108864+dense 268435456+dense".
  std::string made = std::to_string(data.fileCount) + " " + std::to_string(data.treeBytes);
  for (const CompareSet& set : data.compareSets) made += " " + std::to_string(set.bytes) + "+dense";
  made += "\n";
  std::string found;
  // A missing stamp leaves `found` empty, which never matches, so the data is made.
  std::getline(std::ifstream(stamp), found);
  if (found + "\n" != made) {
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    MakeTree(data.tree, data.fileCount, data.treeBytes);
    for (const CompareSet& set : data.compareSets) MakeCompareFiles(set);
    // The stamp is written last, so a run stopped partway remakes everything next time.
    std::ofstream(stamp) << made;
  }
  data.largeFiles = base + "/large";
  std::filesystem::create_directories(data.largeFiles);
  for (const CompareSet& set : data.compareSets) {
    const std::filesystem::path link =
        data.largeFiles + "/" + std::filesystem::path(set.identicalA).filename().string();
    // A hard link adds no disk space; a link left by an earlier run is kept.
    if (!std::filesystem::exists(link)) std::filesystem::create_hard_link(set.identicalA, link);
    data.largeFilesBytes += set.bytes;
  }
  // The random file sizes make the real total differ from treeBytes.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.tree)) {
    if (entry.is_regular_file()) data.actualTreeBytes += entry.file_size();
  }
  return data;
}

}  // namespace

const BenchData& GetBenchData() {
  // The static makes the data once per process, even when several benchmarks ask for it.
  static const BenchData data = Make();
  return data;
}
