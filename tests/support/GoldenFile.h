// The golden-file check: output that must stay byte for byte what a file in the source tree
// holds.
#pragma once

#include <filesystem>
#include <string>

// Expects actual to equal expected, the bytes of a golden file. On a mismatch the test fails and
// actual is written to review, to compare with the golden file and to copy over it when the
// change is meant; on a match a review file that an earlier mismatch left is removed.
void ExpectGolden(const std::string& actual, const std::string& expected, const std::filesystem::path& review);
