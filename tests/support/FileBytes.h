// Whole files as bytes, for fixtures and for what a test reads back: no line-end or encoding
// translation either way. Independent of the program's own readers and writers, which the tests
// check.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Makes the file or replaces its content with bytes.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
