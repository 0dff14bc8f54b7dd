// The classic 1989 LZARI decompressor, kept as the measure for the library's decoder.
#pragma once

#include <string>
#include <string_view>

// The text of an SCR container ("SCR", 32-bit little-endian length, LZARI stream).
std::string ClassicLzariDecode(std::string_view container);
