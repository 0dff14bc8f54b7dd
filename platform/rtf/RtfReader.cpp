// RtfReader: a single pass over the bytes with a stack of group states.
#include "rtf/RtfReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include "rtl/AsciiText.h"
#include "rtl/Utf8.h"
#include "rtl/Windows1252.h"

namespace {

// Where the text of a group goes.
enum class Destination { Text, FontTable, ColourTable, Skip };

// Stands for "the document's default font" until the font table is known.
constexpr int kDefaultFontNumber = INT_MIN;
constexpr std::size_t kMaxControlWordLetters = 32;
constexpr int kMaxParameterDigits = 10;

struct GroupState {
  RtfCharFormat format;  // font holds the font *number* while reading
  Destination destination = Destination::Text;
  int unicodeFallbackLength = 1;
};

struct ControlWord {
  std::string_view word;
  bool hasParameter = false;
  int parameter = 0;
};

bool IsSkippedDestination(std::string_view word) {
  // clang-format off
  static constexpr std::string_view kSkipped[] = {
      "stylesheet", "info",      "pict",    "object",    "header",           "headerl",
      "headerr",    "headerf",   "footer",  "footerl",   "footerr",          "footerf",
      "footnote",   "listtable", "revtbl",  "rsidtbl",   "listoverridetable", "xmlnstbl",
      "filetbl",    "pn",        "fldinst", "themedata", "colorschememapping", "datastore",
      "latentstyles", "generator", "falt",  "panose",    "nonshppict",        "annotation"};
  // clang-format on
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// The kind of content a control word starts that the document model has no place for, as the
// user names it; null for a word that starts none. A table's cells keep their text, but not
// their rows and columns; a field keeps its result (a link's text), not what it points to.
const char* LeftOutKind(std::string_view word) {
  struct Kind {
    std::string_view word;
    const char* kind;
  };
  // clang-format off
  static constexpr Kind kKinds[] = {
      {"pict", "pictures"},        {"shppict", "pictures"},    {"nonshppict", "pictures"},
      {"object", "objects"},       {"trowd", "tables"},        {"cell", "tables"},
      {"footnote", "footnotes"},   {"field", "fields (links)"}, {"annotation", "comments"},
      {"header", "headers and footers"},  {"headerl", "headers and footers"},
      {"headerr", "headers and footers"}, {"headerf", "headers and footers"},
      {"footer", "headers and footers"},  {"footerl", "headers and footers"},
      {"footerr", "headers and footers"}, {"footerf", "headers and footers"},
      {"info", "document information"}};
  // clang-format on
  for (const Kind& k : kKinds)
    if (k.word == word) return k.kind;
  return nullptr;
}

// Characters that a control word stands for, as Windows-1252 bytes.
int SpecialCharacter(std::string_view word) {
  struct Special {
    std::string_view word;
    unsigned char byte;
  };
  static constexpr Special kSpecials[] = {{"par", '\n'},       {"line", '\n'},   {"tab", '\t'},    {"emdash", 0x97},
                                          {"endash", 0x96},    {"lquote", 0x91}, {"rquote", 0x92}, {"ldblquote", 0x93},
                                          {"rdblquote", 0x94}, {"bullet", 0x95}, {"emspace", ' '}, {"enspace", ' '}};
  for (const Special& s : kSpecials) {
    if (s.word == word) return s.byte;
  }
  return -1;
}

class Reader {
public:
  explicit Reader(std::string_view rtf) : m_in(rtf) {}

  RtfDocument Run() {
    GroupState outside;
    outside.format.font = kDefaultFontNumber;
    m_groups.push_back(outside);
    m_doc.text.reserve(m_in.size());  // never longer than the input
    while (m_pos < m_in.size() && !m_finished) Step();
    EndLoneSurrogate();
    ResolveFonts();
    return std::move(m_doc);
  }

private:
  GroupState& Group() { return m_groups.back(); }

  void Step() {
    const char c = m_in[m_pos++];
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': Control(); break;
      case '\r':
      case '\n': break;
      default: PlainText(); break;
    }
  }

  // Ordinary bytes up to the next brace, backslash or raw line break, in one piece when they
  // go into the text.
  void PlainText() {
    const std::size_t start = m_pos - 1;
    if (Group().destination != Destination::Text || m_pendingFallback > 0) {
      Character(static_cast<unsigned char>(m_in[start]));
      return;
    }
    std::size_t end = m_pos;
    while (end < m_in.size() && !IsRtfSpecial(m_in[end])) ++end;
    AppendText(m_in.substr(start, end - start));
    m_pos = end;
  }

  static bool IsRtfSpecial(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

  void OpenGroup() {
    m_pendingFallback = 0;
    if (static_cast<int>(m_groups.size()) > RtfReader::kMaxDepth) {
      throw ERtfError("The RTF text nests its groups too deeply.");
    }
    m_groups.push_back(Group());
    m_sawGroup = true;
  }

  void CloseGroup() {
    m_pendingFallback = 0;
    if (Group().destination == Destination::FontTable) FinishFont();
    if (m_groups.size() > 1) m_groups.pop_back();
    if (m_groups.size() == 1 && m_sawGroup) m_finished = true;
  }

  // A backslash has been read.
  void Control() {
    if (m_pos >= m_in.size()) return;
    const char c = m_in[m_pos];
    if (!IsAsciiLetter(c)) {
      ++m_pos;
      ControlSymbol(c);
      return;
    }
    ControlWordRead(ReadControlWord());
  }

  ControlWord ReadControlWord() {
    ControlWord cw;
    const std::size_t start = m_pos;
    while (m_pos < m_in.size() && IsAsciiLetter(m_in[m_pos])) ++m_pos;
    cw.word = m_in.substr(start, std::min(m_pos - start, kMaxControlWordLetters));
    bool negative = false;
    if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() && IsAsciiDigit(m_in[m_pos + 1])) {
      negative = true;
      ++m_pos;
    }
    long long value = 0;
    int digits = 0;
    while (m_pos < m_in.size() && IsAsciiDigit(m_in[m_pos])) {
      if (digits < kMaxParameterDigits) value = value * 10 + (m_in[m_pos] - '0');
      ++digits;
      ++m_pos;
    }
    if (digits > 0) {
      cw.hasParameter = true;
      value = std::min<long long>(value, INT_MAX);
      cw.parameter = static_cast<int>(negative ? -value : value);
    }
    if (m_pos < m_in.size() && m_in[m_pos] == ' ') ++m_pos;  // the delimiter belongs to the word
    return cw;
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}': Character(static_cast<unsigned char>(c)); break;
      case '~': Character(0xA0); break;
      case '_': Character('-'); break;
      case '\'': HexCharacter(); break;
      case '*': Group().destination = Destination::Skip; break;
      case '\r':
      case '\n': Character('\n'); break;  // a backslash before a line break is a \par
      default: break;                     // \- optional hyphen, \| \: and unknown symbols
    }
  }

  void HexCharacter() {
    int value = 0;
    int digits = 0;
    while (digits < 2 && m_pos < m_in.size() && HexDigitValue(m_in[m_pos]) >= 0) {
      value = value * 16 + HexDigitValue(m_in[m_pos]);
      ++m_pos;
      ++digits;
    }
    if (digits > 0) Character(static_cast<unsigned char>(value), Escaped::Yes);
  }

  void ControlWordRead(const ControlWord& cw) {
    const std::string_view w = cw.word;
    NoteLeftOut(w);
    GroupState& g = Group();
    if (w == "bin") return SkipBinary(cw.hasParameter ? cw.parameter : 0);
    if (w == "fonttbl") {
      g.destination = Destination::FontTable;
      return;
    }
    if (w == "colortbl") {
      g.destination = Destination::ColourTable;
      return;
    }
    if (IsSkippedDestination(w)) {
      g.destination = Destination::Skip;
      return;
    }
    if (g.destination == Destination::FontTable) return FontTableWord(cw);
    if (g.destination == Destination::ColourTable) return ColourTableWord(cw);
    if (g.destination == Destination::Skip) return;
    if (w == "u") return UnicodeCharacter(cw.parameter);
    if (w == "uc") {
      g.unicodeFallbackLength = std::clamp(cw.parameter, 0, 16);
      return;
    }
    const int special = SpecialCharacter(w);
    if (special >= 0) return Character(static_cast<unsigned char>(special));
    FormatWord(cw);
  }

  // Content met where the text goes (or in a group opened there, as {\*\shppict) is lost
  // to the document; content inside what is skipped anyway was counted where the skip began.
  void NoteLeftOut(std::string_view word) {
    const char* kind = LeftOutKind(word);
    if (!kind) return;
    const GroupState& around = m_groups.size() > 1 ? m_groups[m_groups.size() - 2] : m_groups.back();
    if (Group().destination != Destination::Text && around.destination != Destination::Text) return;
    std::vector<std::string>& leftOut = m_doc.leftOut;
    if (std::find(leftOut.begin(), leftOut.end(), kind) == leftOut.end()) leftOut.emplace_back(kind);
  }

  void FormatWord(const ControlWord& cw) {
    const std::string_view w = cw.word;
    RtfCharFormat& f = Group().format;
    const bool on = !cw.hasParameter || cw.parameter != 0;
    if (w == "plain") {
      f = RtfCharFormat{};
      f.font = kDefaultFontNumber;
    } else if (w == "b") {
      f.bold = on;
    } else if (w == "i") {
      f.italic = on;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" || w == "ulwave") {
      f.underline = on;
    } else if (w == "ulnone") {
      f.underline = false;
    } else if (w == "strike") {
      f.strike = on;
    } else if (w == "cf") {
      f.colour = ColourAt(cw.parameter);
    } else if (w == "f") {
      f.font = cw.parameter;
    } else if (w == "fs") {
      if (cw.parameter > 0) f.halfPoints = cw.parameter;
    } else if (w == "deff") {
      m_defaultFontNumber = cw.parameter;
    }
  }

  void UnicodeCharacter(int parameter) {
    const int unit = parameter < 0 ? parameter + 65536 : parameter;
    const int fallbackLength = Group().unicodeFallbackLength;
    if (Group().destination == Destination::Text && unit >= 0 && unit <= 0xFFFF) {
      return TextUnicodeUnit(static_cast<char32_t>(unit), fallbackLength);
    }
    const int byte = UnicodeToWindows1252(static_cast<char32_t>(unit));
    if (byte >= 0) {
      Character(static_cast<unsigned char>(byte));
      m_pendingFallback = fallbackLength;
    } else if (fallbackLength == 0) {
      Character('?');
    }
    // Otherwise the fallback text that follows shows the character.
  }

  // A UTF-16 unit of the text: a character, or one half of a surrogate pair, whose first half
  // waits for the second.
  void TextUnicodeUnit(char32_t unit, int fallbackLength) {
    if (m_pendingFallback > 0) {  // a \u inside another's fallback is part of it
      --m_pendingFallback;
      return;
    }
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (low && m_highSurrogate != 0) {
      const char32_t codePoint = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00);
      m_highSurrogate = 0;
      TextCodePoint(codePoint);
    } else if (high) {
      EndLoneSurrogate();
      m_highSurrogate = unit;
    } else {
      TextCodePoint(low ? U'?' : unit);
    }
    m_pendingFallback = fallbackLength;
  }

  void TextCodePoint(char32_t codePoint) {
    const int byte = UnicodeToWindows1252(codePoint);
    if (byte >= 0) {
      const char c = static_cast<char>(byte);
      return AppendText(std::string_view(&c, 1));
    }
    if (!m_doc.utf8) RecodeAsUtf8();
    EndLoneSurrogate();
    std::string bytes;
    AppendUtf8(bytes, codePoint);
    m_doc.Append(bytes, Group().format);
  }

  // A first half of a surrogate pair that no second half follows stands as "?".
  void EndLoneSurrogate() {
    if (m_highSurrogate == 0) return;
    m_highSurrogate = 0;
    m_doc.Append('?', Group().format);
  }

  // Text in Windows-1252 bytes, as the RTF gives it outside \uN.
  void AppendText(std::string_view bytes) {
    EndLoneSurrogate();
    if (!m_doc.utf8) return m_doc.Append(bytes, Group().format);
    std::string recoded;
    for (char c : bytes) AppendUtf8(recoded, Windows1252ToUnicode(static_cast<unsigned char>(c)));
    m_doc.Append(recoded, Group().format);
  }

  // The first character outside Windows-1252 turns the text read so far into UTF-8.
  void RecodeAsUtf8() {
    std::string text;
    text.reserve(m_doc.text.size() + m_doc.text.size() / 2 + 4);
    for (RtfRun& run : m_doc.runs) {
      const std::size_t start = text.size();
      for (char c : std::string_view(m_doc.text).substr(run.start, run.length)) {
        AppendUtf8(text, Windows1252ToUnicode(static_cast<unsigned char>(c)));
      }
      run.start = start;
      run.length = text.size() - start;
    }
    m_doc.text = std::move(text);
    m_doc.utf8 = true;
  }

  void SkipBinary(int length) {
    const std::size_t left = m_in.size() - m_pos;
    m_pos += std::min(static_cast<std::size_t>(std::max(length, 0)), left);
  }

  void FontTableWord(const ControlWord& cw) {
    if (cw.word == "f") {
      FinishFont();
      m_fontNumber = cw.parameter;
      m_fontOpen = true;
    } else if (cw.word.size() > 1 && cw.word[0] == 'f' && m_fontOpen) {
      static constexpr std::string_view kFamilies[] = {"nil",    "roman", "swiss", "modern",
                                                       "script", "decor", "tech",  "bidi"};
      const std::string_view family = cw.word.substr(1);
      if (std::find(std::begin(kFamilies), std::end(kFamilies), family) != std::end(kFamilies)) {
        m_font.family = family;
      }
    }
  }

  void FinishFont() {
    if (!m_fontOpen) return;
    m_fontOpen = false;
    if (!m_fontNumbers.contains(m_fontNumber)) {
      m_fontNumbers.emplace(m_fontNumber, static_cast<int>(m_doc.fonts.size()));
      m_doc.fonts.push_back(std::move(m_font));
    }
    m_font = RtfFont{};
  }

  void ColourTableWord(const ControlWord& cw) {
    const auto component = static_cast<std::uint8_t>(std::clamp(cw.parameter, 0, 255));
    if (cw.word == "red") {
      m_colour.red = component;
    } else if (cw.word == "green") {
      m_colour.green = component;
    } else if (cw.word == "blue") {
      m_colour.blue = component;
    } else {
      return;
    }
    m_colourGiven = true;
  }

  std::optional<RtfColour> ColourAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_colours.size()) return std::nullopt;
    return m_colours[static_cast<std::size_t>(index)];
  }

  // An escaped byte is always a character, never a table's delimiter.
  enum class Escaped { No, Yes };

  void Character(unsigned char c, Escaped escaped = Escaped::No) {
    if (m_pendingFallback > 0) {
      --m_pendingFallback;
      return;
    }
    GroupState& g = Group();
    switch (g.destination) {
      case Destination::Text: {
        const char byte = static_cast<char>(c);
        AppendText(std::string_view(&byte, 1));
        break;
      }
      case Destination::FontTable: FontTableCharacter(c, escaped); break;
      case Destination::ColourTable: ColourTableCharacter(c); break;
      case Destination::Skip: break;
    }
  }

  void FontTableCharacter(unsigned char c, Escaped escaped) {
    if (!m_fontOpen) return;
    if (c == ';' && escaped == Escaped::No) {
      FinishFont();
    } else if (c >= ' ') {
      m_font.name.push_back(static_cast<char>(c));
    }
  }

  void ColourTableCharacter(unsigned char c) {
    if (c != ';') return;
    m_colours.push_back(m_colourGiven ? std::optional<RtfColour>(m_colour) : std::nullopt);
    m_colour = RtfColour{};
    m_colourGiven = false;
  }

  // Runs name fonts by number while reading; the model names them by index into the table.
  // Two runs that differed only in fonts the table lacks become one.
  void ResolveFonts() {
    std::vector<RtfRun>& runs = m_doc.runs;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      RtfRun run = runs[i];
      const int number = run.format.font == kDefaultFontNumber ? m_defaultFontNumber : run.format.font;
      const auto found = m_fontNumbers.find(number);
      run.format.font = found == m_fontNumbers.end() ? -1 : found->second;
      if (kept > 0 && runs[kept - 1].format == run.format) {
        runs[kept - 1].length += run.length;
      } else {
        runs[kept++] = run;
      }
    }
    runs.resize(kept);
  }

  std::string_view m_in;
  std::size_t m_pos = 0;
  bool m_sawGroup = false;
  bool m_finished = false;
  std::vector<GroupState> m_groups;
  int m_pendingFallback = 0;
  char32_t m_highSurrogate = 0;
  RtfDocument m_doc;

  int m_defaultFontNumber = -1;
  std::map<int, int> m_fontNumbers;  // font number -> index in m_doc.fonts
  RtfFont m_font;
  int m_fontNumber = 0;
  bool m_fontOpen = false;

  std::vector<std::optional<RtfColour>> m_colours;
  RtfColour m_colour;
  bool m_colourGiven = false;
};

}  // namespace

RtfDocument RtfReader::Read(std::string_view rtf) { return Reader(rtf).Run(); }
