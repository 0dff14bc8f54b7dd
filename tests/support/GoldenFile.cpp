// ExpectGolden: a GoogleTest expectation with a review file beside it.
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include "FileBytes.h"

void ExpectGolden(const std::string& actual, const std::string& expected, const std::filesystem::path& review) {
  EXPECT_EQ(actual, expected) << "the actual bytes are in " << review;
  if (actual == expected) {
    std::filesystem::remove(review);
  } else {
    WriteBytes(review, actual);
  }
}
