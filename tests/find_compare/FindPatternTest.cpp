// The find's patterns and block search, without a folder walk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "FindCompareFiles.h"
#include "engines/find_compare/FileFindContentSearch.h"
#include "engines/find_compare/FileFindPattern.h"
#include "rtl/AlignedBuffer.h"
#include "support/ReadDestinations.h"

namespace {

TEST(FileFindPattern, ParsesTextAndHex) {
  struct Case {
    const char* name;
    std::string text;
    bool findHex;
    std::string error;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"mixed-case hex", "4d5A", true, "", std::string("\x4D\x5A")},
      {"other mixed case", "4D5a", true, "", std::string("\x4D\x5A")},
      {"all values", "00ff7F80", true, "", std::string("\x00\xFF\x7F\x80", 4)},
      {"odd length before any digit is looked at", "4D5", true, "Error: Uneven number of hex characters", {}},
      {"blank between pairs makes it odd", "4D 5A", true, "Error: Uneven number of hex characters", {}},
      {"not a hex digit", "4G", true, "Error: Invalid hex character", {}},
      {"even length with a blank", "4D 5", true, "Error: Invalid hex character", {}},
      {"empty hex text is a name-only find", "", true, "", {}},
      {"empty text is a name-only find", "", false, "", {}},
      {"text is taken byte for byte", "Ab 4G\xE9", false, "", std::string("Ab 4G\xE9")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<FileFindPattern> pattern = FileFindPattern::From(c.text, c.findHex);
    EXPECT_EQ(pattern ? "" : pattern.error().message, c.error);
    EXPECT_EQ(pattern ? pattern->bytes : std::nullopt, c.bytes);
  }
}

std::vector<uint64_t> SearchBytes(const TempFolder& folder, const std::string& content, const std::string& pattern,
                                  size_t blockSize, std::optional<uint64_t> size = std::nullopt) {
  const std::string path = Write(folder, "data.bin", content);
  int fd = ::open(path.c_str(), O_RDONLY);
  std::vector<uint64_t> offsets;
  LongWorkPacer pacer(nullptr, {});
  FileFindContentSearch search(pattern, blockSize);
  EXPECT_EQ(search.Search(
                fd, [&](uint64_t at) { offsets.push_back(at); }, pacer, size),
            WorkEnd::Completed);
  ::close(fd);
  return offsets;
}

TEST(FileFindContentSearch, FindsEveryNonOverlappingMatchWhateverTheBlockSize) {
  struct Case {
    const char* name;
    std::string content;
    std::string pattern;
    std::vector<uint64_t> offsets;
  };
  const Case cases[] = {
      {"matches never overlap", "aaaa", "aa", {0, 2}},
      {"odd run", "aaaaa", "aa", {0, 2}},
      {"overlap resolved leftmost", "abababa", "aba", {0, 4}},
      {"pattern running past the end", "xxab", "abc", {}},
      {"whole file", "abc", "abc", {0}},
      {"single byte", "xaxxa", "a", {1, 4}},
      {"NUL in the pattern", std::string("a\0xb\0x\0", 7), std::string("\0x", 2), {1, 4}},
      {"case counts", "Test test TEST", "test", {5}},
      {"spans every small block edge", "0123456789abcdefXYZ0123XYZ", "XYZ", {16, 23}},
      {"empty file", "", "a", {}},
  };
  const size_t blockSizes[] = {1, 2, 3, 7, FileFindContentSearch::kDefaultBlockSize};
  TempFolder folder{"find"};
  for (const auto& c : cases) {
    for (size_t blockSize : blockSizes) {
      SCOPED_TRACE(std::string(c.name) + ", block " + std::to_string(blockSize));
      EXPECT_EQ(SearchBytes(folder, c.content, c.pattern, blockSize), c.offsets);
    }
  }
}

// Long texts of few letters, full of near misses, against a plain search byte by byte; the
// file's size, when given, ends the reading where the end of the file would.
TEST(FileFindContentSearch, FindsWhatAPlainSearchFinds) {
  std::mt19937 random(3);
  TempFolder folder{"find"};
  for (int round = 0; round < 60; ++round) {
    std::string content;
    for (size_t i = 0, n = random() % 3000; i < n; ++i) content += "abc"[random() % 3];
    const std::string pattern = content.substr(content.empty() ? 0 : random() % content.size(), 1 + random() % 6);
    if (pattern.empty()) continue;
    std::vector<uint64_t> expected;
    for (size_t at = 0; at + pattern.size() <= content.size();) {
      if (content.compare(at, pattern.size(), pattern) == 0) {
        expected.push_back(at);
        at += pattern.size();
      } else {
        ++at;
      }
    }
    for (size_t blockSize : {size_t{5}, size_t{64}, FileFindContentSearch::kDefaultBlockSize}) {
      SCOPED_TRACE("pattern " + pattern + ", block " + std::to_string(blockSize));
      ASSERT_EQ(SearchBytes(folder, content, pattern, blockSize), expected);
      ASSERT_EQ(SearchBytes(folder, content, pattern, blockSize, content.size()), expected);
    }
  }
}

TEST(FileFindContentSearch, PatternLongerThanABlock) {
  TempFolder folder{"find"};
  const std::string pattern = "the quick brown fox";
  EXPECT_EQ(SearchBytes(folder, "..." + pattern + pattern + "x", pattern, 4), (std::vector<uint64_t>{3, 22}));
}

// Each block is read to a page boundary and the bytes carried over from the last one are copied
// in front of it: matches that straddle a seam, patterns whose carried bytes fill more than a
// page or span several blocks, and a match that ends the file are all found where a plain search
// finds them, in blocks of a page and in blocks that are no whole number of pages.
TEST(FileFindContentSearch, FindsPatternsAcrossTheSeamsBetweenBlocks) {
  struct Case {
    const char* name;
    size_t patternLength;
    size_t blockSize;
  };
  const Case cases[] = {
      {"two bytes, blocks of a page", 2, 4096},
      {"two bytes, blocks of 1000", 2, 1000},
      {"13 bytes, blocks of a page", 13, 4096},
      {"13 bytes, blocks of 1000", 13, 1000},
      {"carried bytes fill more than a page", 4097, 4096},
      {"carried bytes fill more than a page, blocks of 1000", 4097, 1000},
      {"longer than two blocks", 9000, 4096},
  };
  std::mt19937 random(11);
  TempFolder folder{"find"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string pattern;
    for (size_t i = 0; i < c.patternLength; ++i) pattern += static_cast<char>('a' + random() % 26);
    const size_t length = pattern.size();
    // Across a seam with one byte, half or all but one byte of it before the seam, right after a
    // seam, then ending at a seam (where one file ends) and ending the file.
    std::string content;
    auto placeAt = [&](size_t at) {
      content.resize(at, '.');
      content += pattern;
    };
    auto firstSeamFrom = [&](size_t offset) { return (offset + c.blockSize - 1) / c.blockSize * c.blockSize; };
    for (size_t before : {size_t{1}, length / 2, length - 1, size_t{0}}) {
      placeAt(firstSeamFrom(content.size() + std::max(before, size_t{1})) - before);
    }
    placeAt(firstSeamFrom(content.size() + length) - length);
    const std::string endingAtASeam = content;
    placeAt(content.size() + 3);
    for (const std::string& file : {endingAtASeam, content}) {
      SCOPED_TRACE("file of " + std::to_string(file.size()) + " bytes");
      std::vector<uint64_t> expected;
      for (size_t at = file.find(pattern); at != std::string::npos; at = file.find(pattern, at + length))
        expected.push_back(at);
      EXPECT_EQ(SearchBytes(folder, file, pattern, c.blockSize), expected);
      EXPECT_EQ(SearchBytes(folder, file, pattern, c.blockSize, file.size()), expected);
    }
  }
}

TEST(FileFindContentSearch, ReadsLandOnPageBoundaries) {
  TempFolder folder{"find"};
  const std::string pattern = "orrery_needle";
  const std::string content = std::string(70'000, '.') + pattern + std::string(70'000, '.');
  for (size_t blockSize : {size_t{4096}, FileFindContentSearch::kDefaultBlockSize}) {
    SCOPED_TRACE(blockSize);
    const ReadDestinations reads;
    EXPECT_EQ(SearchBytes(folder, content, pattern, blockSize), (std::vector<uint64_t>{70'000}));
    EXPECT_FALSE(reads.Reads().empty());
    EXPECT_EQ(reads.NotAlignedTo(AlignedBuffer::Alignment()), std::vector<std::string>{});
  }
}

TEST(FileFindContentSearch, StopIsHeardBetweenBlocksOfAFileWithoutMatches) {
  TempFolder folder{"find"};
  const std::string path = SparseZeros(folder, "zeros.bin", uint64_t{4} << 30);
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  int responsiveCalls = 0;
  bool stop = false;
  LongWorkPacer pacer([&] { stop = ++responsiveCalls == 3; }, {}, [&] { return stop; });
  FileFindContentSearch search("X");
  EXPECT_EQ(search.Search(
                fd, [](uint64_t) { ADD_FAILURE() << "nothing matches"; }, pacer),
            WorkEnd::Stopped);
  // The stop came with the third block's call: not one block more was read.
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), off_t{3} * FileFindContentSearch::kDefaultBlockSize);
  ::close(fd);
}

TEST(FileFindContentSearch, ReadErrorIsReported) {
  // Reading this process's memory at offset 0 fails: nothing is mapped there.
  int fd = ::open("/proc/self/mem", O_RDONLY);
  ASSERT_GE(fd, 0);
  LongWorkPacer pacer(nullptr, {});
  FileFindContentSearch search("x");
  const Result<WorkEnd> searched = search.Search(
      fd, [](uint64_t) {}, pacer);
  ASSERT_FALSE(searched);
  EXPECT_EQ(searched.error().kind, FailureKind::Unreadable);
  ::close(fd);
}

}  // namespace
