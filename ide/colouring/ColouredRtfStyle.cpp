// ColouredRtfStyle: the marks, made once from the description.
#include "colouring/ColouredRtfStyle.h"

namespace coloured_rtf {

namespace {

// The space closes the last control word, so the text that follows is not read as part of it.
std::string Mark(bool mono, int colour, std::string_view style) {
  std::string mark = "{";
  if (!mono) mark += "\\cf" + std::to_string(colour);
  mark += style;
  mark += ' ';
  return mark;
}

}  // namespace

const std::string& KeywordMark(bool mono) {
  // Each function-local string is built once, on the first call, and the reference stays valid for
  // the program's life.
  static const std::string kMono = Mark(true, kKeywordColour, "\\b");
  static const std::string kColour = Mark(false, kKeywordColour, "\\b");
  return mono ? kMono : kColour;
}

const std::string& CommentMark(bool mono) {
  static const std::string kMono = Mark(true, kCommentColour, "\\i");
  static const std::string kColour = Mark(false, kCommentColour, "\\i");
  return mono ? kMono : kColour;
}

RtfColour ColourOf(std::int32_t value) {
  // Shifting the unsigned value takes red from the lowest byte: 0x00FFFF gives red 255, green 255,
  // blue 0.
  const auto rgb = static_cast<std::uint32_t>(value);
  return RtfColour{static_cast<std::uint8_t>(rgb & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                   static_cast<std::uint8_t>((rgb >> 16) & 0xFF)};
}

}  // namespace coloured_rtf
