// RichEditContent: a rich edit's document read from and written to bytes and RTF.
#include "ui/RichEditContent.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "rtl/ScopeExit.h"
#include "ui/RichEditPieces.h"
#include "ui/TFont.h"

namespace {

// A block's user state holds the break after it, when that differs from the usual one.
int StateOf(TLineBreak lineBreak) { return static_cast<int>(lineBreak) + 1; }

TLineBreak BreakOf(const QTextBlock& block, TLineBreak usual) {
  int state = block.userState();
  if (state >= 1 && state <= 3) return static_cast<TLineBreak>(state - 1);
  return usual;
}

std::string_view BreakBytes(TLineBreak lineBreak) {
  switch (lineBreak) {
    case TLineBreak::CrLf: return "\r\n";
    case TLineBreak::Lf: return "\n";
    case TLineBreak::Cr: return "\r";
  }
  return "\r\n";
}

struct SplitText {
  std::string text;  // lines joined by '\n'
  std::vector<TLineBreak> breaks;
};

// The lines' breaks, and with keepText the lines joined by '\n'.
SplitText SplitLines(std::string_view bytes, bool keepText = true) {
  SplitText split;
  if (keepText) split.text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      split.breaks.push_back(TLineBreak::CrLf);
      ++i;
    } else if (c == '\r') {
      split.breaks.push_back(TLineBreak::Cr);
    } else if (c == '\n') {
      split.breaks.push_back(TLineBreak::Lf);
    } else {
      if (keepText) split.text += c;
      continue;
    }
    if (keepText) split.text += '\n';
  }
  return split;
}

TLineBreak MostCommon(const std::vector<TLineBreak>& breaks) {
  std::array<size_t, 3> counts{};
  for (TLineBreak b : breaks) ++counts[static_cast<size_t>(b)];
  if (counts[1] > counts[0] && counts[1] >= counts[2]) return TLineBreak::Lf;
  if (counts[2] > counts[0] && counts[2] > counts[1]) return TLineBreak::Cr;
  return TLineBreak::CrLf;
}

// Keeps loads out of the undo history while the guard it returns lives.
auto SuspendUndo(QTextDocument& document) {
  document.setUndoRedoEnabled(false);
  return ScopeExit([&document] { document.setUndoRedoEnabled(true); });
}

RtfCharFormat RunOfFormat(const QTextCharFormat& format, const QFont& defaultFont, std::vector<RtfFont>& fonts) {
  RtfCharFormat run;
  run.bold = format.fontWeight() >= QFont::Bold;
  run.italic = format.fontItalic();
  run.underline = format.fontUnderline();
  run.strike = format.fontStrikeOut();
  if (format.foreground().style() != Qt::NoBrush) {
    QColor c = format.foreground().color();
    if (c != QColor(Qt::black))
      run.colour = RtfColour{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                             static_cast<std::uint8_t>(c.blue())};
  }
  QStringList families = format.fontFamilies().toStringList();
  std::string family = (families.isEmpty() ? defaultFont.family() : families.first()).toStdString();
  auto it = std::find_if(fonts.begin(), fonts.end(), [&](const RtfFont& f) { return f.name == family; });
  if (it == fonts.end()) it = fonts.insert(fonts.end(), RtfFont{family, "modern"});
  run.font = static_cast<int>(it - fonts.begin());
  double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : defaultFont.pointSizeF();
  run.halfPoints = points > 0 ? static_cast<int>(points * 2 + 0.5) : RtfCharFormat::kDefaultHalfPoints;
  return run;
}

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

using rich_edit_pieces::ContinuesLine;

// The last piece of a long line holds the line's break; the soft breaks before it are no bytes.
void SetBreakStates(QTextDocument& document, const std::vector<TLineBreak>& breaks, TLineBreak usual) {
  QTextBlock block = document.begin();
  for (TLineBreak b : breaks) {
    for (; ContinuesLine(block.next()); block = block.next()) block.setUserState(-1);
    if (!block.isValid()) break;
    block.setUserState(b != usual ? StateOf(b) : -1);
    block = block.next();
  }
}

int LineCountOf(const QTextDocument& document) {
  int lines = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) lines += !ContinuesLine(block);
  return lines;
}

// A long line is kept in pieces; a load is not undone, so neither are its pieces.
void SplitLongLines(QTextDocument& document) {
  rich_edit_pieces::SplitLongLines(document, 0, document.characterCount());
}

}  // namespace

QTextCharFormat FormatOfRun(const RtfCharFormat& run, const std::vector<RtfFont>& fonts) {
  QTextCharFormat format;
  format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(run.italic);
  format.setFontUnderline(run.underline);
  format.setFontStrikeOut(run.strike);
  if (run.colour) format.setForeground(QColor(run.colour->red, run.colour->green, run.colour->blue));
  if (run.font >= 0 && static_cast<size_t>(run.font) < fonts.size() && !fonts[run.font].name.empty())
    format.setFontFamilies({QString::fromStdString(fonts[run.font].name)});
  if (run.halfPoints > 0) format.setFontPointSize(run.halfPoints / 2.0);
  return format;
}

TPageBytes LoadPlainBytes(QTextDocument& document, std::string_view bytes) {
  bool mark = bytes.starts_with(kByteOrderMark);
  if (mark) bytes.remove_prefix(kByteOrderMark.size());
  SplitText split = SplitLines(bytes);
  TPageBytes page{DetectEncoding(split.text), MostCommon(split.breaks), false};
  page.ByteOrderMark = mark && page.Encoding == TextEncoding::Utf8;
  if (mark && !page.ByteOrderMark) split.text.insert(0, kByteOrderMark);
  auto noUndo = SuspendUndo(document);
  document.clear();
  // The text and its pieces make one change: the layout never meets a long line whole.
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  cursor.insertText(DecodeText(split.text, page.Encoding));
  SplitLongLines(document);
  cursor.endEditBlock();
  SetBreakStates(document, split.breaks, page.UsualBreak);
  return page;
}

AnsiString SavePlainBytes(const QTextDocument& document, const TPageBytes& page) {
  AnsiString bytes = page.ByteOrderMark ? "\xef\xbb\xbf" : "";
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    bytes += EncodeText(block.text(), page.Encoding);
    if (block.next().isValid() && !ContinuesLine(block.next())) bytes += BreakBytes(BreakOf(block, page.UsualBreak));
  }
  return bytes;
}

bool PlainBytesKeepText(const QTextDocument& document, const TPageBytes& page) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (!CanEncode(block.text(), page.Encoding)) return false;
  return true;
}

namespace {

// The text of the runs decoded run by run (as inserting them one by one would decode them), and
// where each run lies in it.
struct DecodedRuns {
  QString text;
  std::vector<std::pair<int, int>> spans;  // start and length in text, one per run
};

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

DecodedRuns DecodeRuns(const RtfDocument& rtf, TextEncoding encoding) {
  DecodedRuns decoded;
  size_t covered = 0;
  bool splitsCharacters = false;
  for (const RtfRun& run : rtf.runs) {
    if (run.start >= rtf.text.size()) break;
    splitsCharacters |= encoding == TextEncoding::Utf8 && IsUtf8Continuation(rtf.text[run.start]);
    covered = std::min(rtf.text.size(), run.start + run.length);
  }
  if (!splitsCharacters) {
    // Decoded whole, the text is the same as decoded run by run: each run starts a character.
    // A character takes one place, or two when UTF-8 gives it four bytes.
    const std::string_view bytes = std::string_view(rtf.text).substr(0, covered);
    decoded.text = DecodeText(bytes, encoding);
    int place = 0;
    size_t at = 0;
    for (const RtfRun& run : rtf.runs) {
      if (run.start >= covered) break;
      const size_t end = std::min(covered, run.start + run.length);
      const int start = place;
      if (encoding == TextEncoding::Windows1252) {
        place += static_cast<int>(end - at);
      } else {
        for (; at < end; ++at) {
          const auto byte = static_cast<unsigned char>(bytes[at]);
          place += (byte & 0xC0) != 0x80;
          place += byte >= 0xF0;
        }
      }
      at = end;
      decoded.spans.emplace_back(start, place - start);
    }
    if (place == decoded.text.size()) return decoded;
    decoded = DecodedRuns{};  // not the UTF-8 counted on: decoded run by run below
  }
  decoded.text.reserve(static_cast<qsizetype>(rtf.text.size()));
  for (const RtfRun& run : rtf.runs) {
    if (run.start >= rtf.text.size()) break;
    const int start = static_cast<int>(decoded.text.size());
    decoded.text += DecodeText(std::string_view(rtf.text).substr(run.start, run.length), encoding);
    decoded.spans.emplace_back(start, static_cast<int>(decoded.text.size()) - start);
  }
  return decoded;
}

// The format covering most of the text, which the whole text is first inserted in.
const RtfCharFormat& MostUsedFormat(const RtfDocument& rtf, const DecodedRuns& decoded) {
  std::vector<std::pair<const RtfCharFormat*, qsizetype>> used;
  for (size_t i = 0; i < decoded.spans.size(); ++i) {
    const RtfCharFormat& format = rtf.runs[i].format;
    auto it = std::find_if(used.begin(), used.end(), [&](const auto& u) { return *u.first == format; });
    if (it == used.end()) it = used.insert(used.end(), {&format, 0});
    it->second += decoded.spans[i].second;
  }
  return *std::max_element(used.begin(), used.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
          })->first;
}

// Inserting run by run gives the same page, but a run that ends with a carriage return and one
// that starts with a line feed make two lines there, where the text inserted whole makes one.
bool HasCarriageReturn(const QString& text) { return text.contains(u'\r'); }

}  // namespace

TPageBytes LoadRtfDocument(QTextDocument& document, const RtfDocument& rtf) {
  TPageBytes page{rtf.utf8 ? TextEncoding::Utf8 : DetectEncoding(rtf.text), TLineBreak::CrLf, false};
  auto noUndo = SuspendUndo(document);
  document.clear();
  const DecodedRuns decoded = DecodeRuns(rtf, page.Encoding);
  if (decoded.spans.empty()) return page;
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  if (HasCarriageReturn(decoded.text)) {
    for (size_t i = 0; i < decoded.spans.size(); ++i) {
      cursor.insertText(decoded.text.mid(decoded.spans[i].first, decoded.spans[i].second),
                        FormatOfRun(rtf.runs[i].format, rtf.fonts));
    }
  } else {
    // The whole text goes in at once in its most used format, and only the runs of other
    // formats are formatted over it: far fewer changes to the page than a piece per run, and
    // every character (line breaks included) ends in the format of its run.
    const RtfCharFormat& base = MostUsedFormat(rtf, decoded);
    cursor.insertText(decoded.text, FormatOfRun(base, rtf.fonts));
    std::vector<std::pair<const RtfCharFormat*, QTextCharFormat>> formats;
    for (size_t i = 0; i < decoded.spans.size(); ++i) {
      const RtfCharFormat& format = rtf.runs[i].format;
      if (format == base || decoded.spans[i].second == 0) continue;
      auto it = std::find_if(formats.begin(), formats.end(), [&](const auto& f) { return *f.first == format; });
      if (it == formats.end()) it = formats.insert(formats.end(), {&format, FormatOfRun(format, rtf.fonts)});
      cursor.setPosition(decoded.spans[i].first);
      cursor.setPosition(decoded.spans[i].first + decoded.spans[i].second, QTextCursor::KeepAnchor);
      cursor.setCharFormat(it->second);
    }
  }
  SplitLongLines(document);
  cursor.endEditBlock();
  return page;
}

void AdoptLineBreaks(QTextDocument& document, std::string_view bytes, TPageBytes& page) {
  bool mark = bytes.starts_with(kByteOrderMark);
  SplitText split = SplitLines(bytes, false);
  int lines = static_cast<int>(split.breaks.size()) + 1;
  auto noUndo = SuspendUndo(document);
  if (LineCountOf(document) == lines + 1 && document.lastBlock().length() <= 1) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.deletePreviousChar();
  }
  if (LineCountOf(document) != lines) return;
  page.UsualBreak = MostCommon(split.breaks);
  page.ByteOrderMark = mark && page.Encoding == TextEncoding::Utf8;
  SetBreakStates(document, split.breaks, page.UsualBreak);
}

// Hands each run of text between start and end, clipped to them, to `text` with its format, and
// each line break between them to `lineBreak` with the format of its block.
template <class Text, class LineBreak>
void ForEachPiece(const QTextDocument& document, int start, int end, Text text, LineBreak lineBreak) {
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= end; block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      int from = std::max(fragment.position(), start);
      int to = std::min(fragment.position() + fragment.length(), end);
      if (from < to) text(fragment.text().mid(from - fragment.position(), to - from), fragment.charFormat());
    }
    int breakPosition = block.position() + block.length() - 1;
    if (block.next().isValid() && !ContinuesLine(block.next()) && breakPosition >= start && breakPosition < end)
      lineBreak(block.charFormat());
  }
}

// A page whose characters all fit Windows-1252 is kept in its bytes, so its RTF stays as it
// always was; any other goes as UTF-8, which the writer gives as \uN for what the code page lacks.
// The test looks at the very runs that are written (a line separator among them too).
RtfDocument ToRtfDocument(const QTextDocument& document, int start, int end) {
  RtfDocument rtf;
  ForEachPiece(
      document, start, end,
      [&](const QString& text, const QTextCharFormat&) {
        if (!rtf.utf8 && !CanEncode(text, TextEncoding::Windows1252)) rtf.utf8 = true;
      },
      [](const QTextCharFormat&) {});
  const TextEncoding encoding = rtf.utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
  QFont defaultFont = document.defaultFont();
  ForEachPiece(
      document, start, end,
      [&](const QString& text, const QTextCharFormat& format) {
        rtf.Append(EncodeText(text, encoding), RunOfFormat(format, defaultFont, rtf.fonts));
      },
      [&](const QTextCharFormat& blockFormat) {
        RtfCharFormat format = RunOfFormat(blockFormat, defaultFont, rtf.fonts);
        if (!rtf.runs.empty()) format = rtf.runs.back().format;
        rtf.Append('\n', format);
      });
  return rtf;
}

namespace {

// Held by a format that carries a colouring: the character's own format under it, whole. Never
// written to a file: what a file gets is what the page shows.
constexpr int kOwnUnderColouring = QTextFormat::UserProperty + 1;

QTextCharFormat OwnUnderColouring(const QTextCharFormat& format) {
  if (!format.hasProperty(kOwnUnderColouring)) return format;
  return qvariant_cast<QTextFormat>(format.property(kOwnUnderColouring)).toCharFormat();
}

}  // namespace

TTextAttributes AttributesOf(const QTextCharFormat& format) {
  TTextAttributes a;
  a.Color = format.foreground().style() == Qt::NoBrush ? clBlack : FromQColor(format.foreground().color());
  if (format.fontWeight() >= QFont::Bold) a.Style |= fsBold;
  if (format.fontItalic()) a.Style |= fsItalic;
  if (format.fontUnderline()) a.Style |= fsUnderline;
  if (format.fontStrikeOut()) a.Style |= fsStrikeOut;
  a.Colouring = format.hasProperty(kOwnUnderColouring);
  return a;
}

QTextCharFormat WithAttributes(const QTextCharFormat& format, TTextAttributes attributes) {
  QTextCharFormat result = format;
  result.merge(FormatOf(attributes));
  if (attributes.Colouring)
    result.setProperty(kOwnUnderColouring, QTextFormat(OwnUnderColouring(format)));
  else
    result.clearProperty(kOwnUnderColouring);
  return result;
}

// The own format comes back as it was, its properties in their order too, so Qt sees the very
// format it had and can join the character's text with its neighbours' again.
QTextCharFormat WithoutColouring(const QTextCharFormat& format) { return OwnUnderColouring(format); }

QTextCharFormat FormatOf(TTextAttributes attributes) {
  QTextCharFormat format;
  format.setForeground(ToQColor(attributes.Color));
  format.setFontWeight(attributes.Style & fsBold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(attributes.Style & fsItalic);
  format.setFontUnderline(attributes.Style & fsUnderline);
  format.setFontStrikeOut(attributes.Style & fsStrikeOut);
  return format;
}
