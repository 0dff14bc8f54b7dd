// Generation of the benchmark tree and compare files.
#include "BenchData.h"

#include "BenchSummary.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

bool FullSize() {
  const char* full = std::getenv("ORRERY_BENCH_FULL");
  return full && *full && std::string(full) != "0";
}

// Text that looks like sources: words of letters and digits, blanks and line breaks.
std::string SourceLikeText(std::mt19937_64& random, size_t size, bool withNeedle) {
  static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_,.;:()[]";
  std::string text;
  text.reserve(size + 64);
  while (text.size() < size) {
    const size_t word = 1 + random() % 10;
    for (size_t i = 0; i < word; ++i) text += kAlphabet[random() % (sizeof kAlphabet - 1)];
    text += (random() % 8 == 0) ? '\n' : ' ';
    if (withNeedle && random() % 4000 == 0) text += kNeedle;
  }
  return text;
}

void MakeTree(const std::string& root, int files, uint64_t bytes) {
  std::mt19937_64 random(20261216);
  const uint64_t average = bytes / static_cast<uint64_t>(files);
  for (int i = 0; i < files; ++i) {
    const std::string folder = root + "/d" + std::to_string(i % 40) + "/s" + std::to_string(i % 7);
    std::filesystem::create_directories(folder);
    const size_t size = static_cast<size_t>(average / 2 + random() % average);
    std::ofstream(folder + "/file" + std::to_string(i) + ".asm", std::ios::binary)
        << SourceLikeText(random, size, i % 5 == 0);
  }
}

void MakeCompareFiles(const BenchData& data) {
  std::mt19937_64 random(7);
  std::ofstream a(data.identicalA, std::ios::binary);
  std::vector<char> block(1 << 20);
  for (uint64_t written = 0; written < data.compareBytes; written += block.size()) {
    for (auto& c : block) c = static_cast<char>(random());
    a.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  a.close();
  std::filesystem::copy_file(data.identicalA, data.identicalB, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(data.identicalA, data.sparseChanges, std::filesystem::copy_options::overwrite_existing);
  std::fstream changed(data.sparseChanges, std::ios::binary | std::ios::in | std::ios::out);
  for (uint64_t at = 12345; at < data.compareBytes; at += 7'777'777) {
    changed.seekg(static_cast<std::streamoff>(at));
    const char original = static_cast<char>(changed.get());
    changed.seekp(static_cast<std::streamoff>(at));
    changed.put(static_cast<char>(original ^ 0x5A));
  }
}

BenchData Make() {
  BenchData data;
  const bool full = FullSize();
  data.fileCount = full ? 20000 : 2000;
  data.treeBytes = full ? 500ull << 20 : 50ull << 20;
  data.compareBytes = full ? 1ull << 30 : 64ull << 20;
  const std::string base = bench::DataFolder() + "/find_compare/" + (full ? "full" : "small");
  data.tree = base + "/tree";
  data.identicalA = base + "/identical_a.bin";
  data.identicalB = base + "/identical_b.bin";
  data.sparseChanges = base + "/sparse_changes.bin";
  // The stamp names what was made, so a change of sizes makes the data anew.
  const std::string stamp = base + "/complete";
  const std::string made = std::to_string(data.fileCount) + " " + std::to_string(data.treeBytes) + " " +
                           std::to_string(data.compareBytes) + "\n";
  std::string found;
  std::getline(std::ifstream(stamp), found);
  if (found + "\n" != made) {
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    MakeTree(data.tree, data.fileCount, data.treeBytes);
    MakeCompareFiles(data);
    std::ofstream(stamp) << made;
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.tree)) {
    if (entry.is_regular_file()) data.actualTreeBytes += entry.file_size();
  }
  return data;
}

}  // namespace

const BenchData& GetBenchData() {
  static const BenchData data = Make();
  return data;
}
