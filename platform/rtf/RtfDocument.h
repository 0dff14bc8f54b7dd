// RtfDocument: rich text as the RTF reader gives it and the RTF writer takes it: plain text plus
// formatting runs.
//
// The model is deliberately small, so that a text widget can apply it run by run:
// - `text` holds 8-bit bytes in the document's ANSI code page (Windows-1252), or UTF-8 when
//   `utf8` says so: the text has characters the code page cannot hold. '\n' ends a paragraph or
//   a line, '\t' is a tab; every other character is one, NUL included.
// - `runs` cover `text` from its first byte to its last, in order, without gaps or overlaps;
//   no run is empty and two neighbouring runs never have the same format. An empty text has
//   no runs.
// - What the model has no place for (pictures, tables, footnotes, ...) is not in the text;
//   `leftOut` names its kinds.
// - A run's format names its font by index into `fonts` (-1: no font named) and carries its
//   colour as a red/green/blue triple (empty: the default text colour).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RtfColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const RtfColour&) const = default;
};

struct RtfFont {
  std::string name;
  // The font family word without its leading "f": "modern", "swiss", "roman", "nil", ...;
  // empty when none is given.
  std::string family;
  bool operator==(const RtfFont&) const = default;
};

struct RtfCharFormat {
  static constexpr int kDefaultHalfPoints = 24;

  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  std::optional<RtfColour> colour;
  int font = -1;
  int halfPoints = kDefaultHalfPoints;  // font size in half points: 20 is 10 points
  bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
  std::size_t start = 0;
  std::size_t length = 0;
  RtfCharFormat format;
  bool operator==(const RtfRun&) const = default;
};

struct RtfDocument {
  std::string text;
  std::vector<RtfRun> runs;
  std::vector<RtfFont> fonts;
  // The kinds of content the text leaves out, as the user names them ("pictures", "tables",
  // ...), each once, in the order the reader met them; writing the document back loses them.
  std::vector<std::string> leftOut;
  bool utf8 = false;

  // Appends text in the given format, extending the last run when its format is the same.
  void Append(std::string_view s, const RtfCharFormat& format);
  void Append(char c, const RtfCharFormat& format);

  bool operator==(const RtfDocument&) const = default;
};
