// RtfWriter: font table, colour table, then the text run by run.
#include "rtf/RtfWriter.h"

#include <algorithm>
#include <cstdint>

#include "rtl/AsciiText.h"
#include "rtl/Utf8.h"
#include "rtl/Windows1252.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Writes the byte as \'hh with two lowercase hex digits, high nibble first: 0xE9 gives \'e9.
void AppendHexByte(std::string& out, unsigned char c) {
  out += "\\'";
  out += kHexDigits[c >> 4];
  out += kHexDigits[c & 0xF];
}

// Backslash and braces get a backslash before them; every other control byte ('\r' among them) and
// every byte from 0x80 goes out as \'hh, so the output stays 7-bit.
void AppendEscapedByte(std::string& out, unsigned char c) {
  if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c == '\n') {
    // The CR LF after \par only breaks the output into lines, as the reader ignores raw CR and LF.
    out += "\\par\r\n";
  } else if (c == '\t') {
    // The space ends the control word, so a letter that follows is not read into it.
    out += "\\tab ";
  } else if (c < 0x20 || c >= 0x80) {
    AppendHexByte(out, c);
  } else {
    out += static_cast<char>(c);
  }
}

// \uN takes a signed 16-bit number, so a character above U+FFFF goes as its two surrogates;
// each is followed by the one-byte fallback that \uc1 announces.
void AppendUnicodeCharacter(std::string& out, char32_t codePoint) {
  auto unit = [&](char32_t u) { out += "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?"; };
  if (codePoint < 0x10000) return unit(codePoint);
  const char32_t offset = codePoint - 0x10000;
  unit(0xD800 + (offset >> 10));
  unit(0xDC00 + (offset & 0x3FF));
}

// The characters of UTF-8 text that Windows-1252 holds are written as its bytes would be.
void AppendEscapedUtf8(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {  // not UTF-8 after all: the byte as it stands
      AppendEscapedByte(out, static_cast<unsigned char>(text[i++]));
      continue;
    }
    const char32_t codePoint = Utf8CodePoint(text, i, length);
    const int byte = UnicodeToWindows1252(codePoint);
    if (byte >= 0) {
      AppendEscapedByte(out, static_cast<unsigned char>(byte));
    } else {
      AppendUnicodeCharacter(out, codePoint);
    }
    i += length;
  }
}

void AppendEscapedText(std::string& out, std::string_view text, bool utf8) {
  if (utf8) return AppendEscapedUtf8(out, text);
  for (char ch : text) AppendEscapedByte(out, static_cast<unsigned char>(ch));
}

// A font name may not hold the table's own delimiters.
void AppendFontName(std::string& out, std::string_view name) {
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ';' || c == '\\' || c == '{' || c == '}' || c < 0x20 || c >= 0x80) {
      AppendHexByte(out, c);
    } else {
      out += ch;
    }
  }
}

bool IsFamilyWord(std::string_view family) {
  return !family.empty() && std::all_of(family.begin(), family.end(), IsAsciiLower);
}

// Writes one document in a single Run: the colour list is collected first, as both the colour
// table and each run's \cf number come from it.
class Writer {
public:
  explicit Writer(const RtfDocument& document) : m_doc(document) {}

  std::string Run() {
    CollectColours();
    // Only an estimate: the text plus an eighth for escapes, plus room for each run's control
    // words and for the tables.
    m_out.reserve(m_doc.text.size() + m_doc.text.size() / 8 + 64 * m_doc.runs.size() + 256);
    m_out += "{\\rtf1\\ansi\\ansicpg1252";
    if (m_doc.utf8) m_out += "\\uc1";
    FontTable();
    ColourTable();
    m_out += "\r\n";
    std::size_t written = 0;
    for (const RtfRun& run : m_doc.runs) {
      // Run bounds are clipped to the text; a gap before a run goes out in the default format, and
      // written holds the end of the text emitted so far.
      const std::size_t start = std::min(run.start, m_doc.text.size());
      const std::size_t end = std::min(run.start + run.length, m_doc.text.size());
      if (start > written) Text(written, start, RtfCharFormat{});
      if (end > start) Text(start, end, run.format);
      written = std::max(written, end);
    }
    if (written < m_doc.text.size()) Text(written, m_doc.text.size(), RtfCharFormat{});
    m_out += "}";
    return std::move(m_out);
  }

private:
  // Keeps each distinct run colour once, in order of first use: runs coloured red, blue, red give
  // the list red, blue, so red is \cf1 and blue \cf2.
  void CollectColours() {
    for (const RtfRun& run : m_doc.runs) {
      if (run.format.colour && ColourNumber(*run.format.colour) == 0) {
        m_colours.push_back(*run.format.colour);
      }
    }
  }

  // 1-based entry in the colour table, 0 when absent. Entry 0 is the default colour.
  int ColourNumber(const RtfColour& colour) const {
    const auto found = std::find(m_colours.begin(), m_colours.end(), colour);
    return found == m_colours.end() ? 0 : static_cast<int>(found - m_colours.begin()) + 1;
  }

  void FontTable() {
    m_out += "{\\fonttbl";
    for (std::size_t i = 0; i < m_doc.fonts.size(); ++i) {
      const RtfFont& font = m_doc.fonts[i];
      m_out += "{\\f" + std::to_string(i);
      // A family word such as "swiss" becomes \fswiss; a family that is not all lowercase ASCII
      // letters is left out.
      if (IsFamilyWord(font.family)) m_out += "\\f" + font.family;
      m_out += ' ';
      // The name's ';' is hex-escaped, so "A;B" becomes A\'3bB and cannot end the entry early.
      AppendFontName(m_out, font.name);
      m_out += ";}";
    }
    m_out += "}";
  }

  void ColourTable() {
    // The lone ';' is the empty entry 0 for the default colour, which is why ColourNumber counts
    // from 1.
    m_out += "{\\colortbl;";
    for (const RtfColour& c : m_colours) {
      m_out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
               std::to_string(c.blue) + ";";
    }
    m_out += "}";
  }

  void Text(std::size_t start, std::size_t end, const RtfCharFormat& f) {
    // \plain resets every property first, so each run carries its whole format and inherits
    // nothing from the run before it.
    m_out += "\\plain";
    if (f.font >= 0 && static_cast<std::size_t>(f.font) < m_doc.fonts.size()) {
      m_out += "\\f" + std::to_string(f.font);
    }
    m_out += "\\fs" + std::to_string(std::max(f.halfPoints, 1));
    if (f.bold) m_out += "\\b";
    if (f.italic) m_out += "\\i";
    if (f.underline) m_out += "\\ul";
    if (f.strike) m_out += "\\strike";
    // CollectColours gathered every run's colour, so this number is never 0 here.
    if (f.colour) m_out += "\\cf" + std::to_string(ColourNumber(*f.colour));
    m_out += ' ';
    AppendEscapedText(m_out, std::string_view(m_doc.text).substr(start, end - start), m_doc.utf8);
  }

  const RtfDocument& m_doc;
  std::vector<RtfColour> m_colours;
  std::string m_out;
};

}  // namespace

std::string RtfWriter::Write(const RtfDocument& document) { return Writer(document).Run(); }
