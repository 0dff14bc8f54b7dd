// ColouredRtfStyle: how coloured source looks, described once. The RTF header, the marks put
// around keywords and comments, and the document made without RTF text are all built from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rtf/RtfDocument.h"

namespace coloured_rtf {

// Font 0 of the header, and the size of all the text.
inline constexpr std::string_view kFontName = "Courier New";
inline constexpr std::string_view kFontFamily = "modern";
inline constexpr int kHalfPoints = 20;

// The header's colour table as $00BBGGRR values: black, white, yellow, silver. Two colours
// (styles only) keep the first two and name no colour anywhere.
inline constexpr std::array<std::int32_t, 4> kColourTable = {0x000000, 0xFFFFFF, 0x00FFFF, 0xC0C0C0};
inline constexpr std::size_t kMonoColours = 2;
// With four colours: indexes into the table.
inline constexpr int kTextColour = 2;
inline constexpr int kKeywordColour = 1;
inline constexpr int kCommentColour = 3;

// The group a keyword is written in ("{\b " or "{\cf1\b "), and a comment ("{\i " or
// "{\cf3\i "); each is closed by "}".
const std::string& KeywordMark(bool mono);
const std::string& CommentMark(bool mono);

// A colour value $00BBGGRR as red, green and blue.
RtfColour ColourOf(std::int32_t value);
// What a reader makes of the table's entry at index.
inline RtfColour TableColour(int index) { return ColourOf(kColourTable[static_cast<std::size_t>(index)]); }

}  // namespace coloured_rtf
