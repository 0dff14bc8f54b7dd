// RichEditContent: a rich edit's document read from and written to bytes and RTF.
#include "ui/RichEditContent.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>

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

SplitText SplitLines(std::string_view bytes) {
  SplitText split;
  split.text.reserve(bytes.size());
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
      split.text += c;
      continue;
    }
    split.text += '\n';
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

// Keeps loads out of the undo history.
class UndoSuspension {
public:
  explicit UndoSuspension(QTextDocument& document) : m_document(document) { m_document.setUndoRedoEnabled(false); }
  ~UndoSuspension() { m_document.setUndoRedoEnabled(true); }

private:
  QTextDocument& m_document;
};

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

void SetBreakStates(QTextDocument& document, const std::vector<TLineBreak>& breaks, TLineBreak usual) {
  QTextBlock block = document.begin();
  for (TLineBreak b : breaks) {
    if (!block.isValid()) break;
    block.setUserState(b != usual ? StateOf(b) : -1);
    block = block.next();
  }
}

}  // namespace

TPageBytes LoadPlainBytes(QTextDocument& document, std::string_view bytes) {
  bool mark = bytes.starts_with(kByteOrderMark);
  if (mark) bytes.remove_prefix(kByteOrderMark.size());
  SplitText split = SplitLines(bytes);
  TPageBytes page{DetectEncoding(split.text), MostCommon(split.breaks), false};
  page.ByteOrderMark = mark && page.Encoding == TextEncoding::Utf8;
  if (mark && !page.ByteOrderMark) split.text.insert(0, kByteOrderMark);
  UndoSuspension noUndo(document);
  document.setPlainText(DecodeText(split.text, page.Encoding));
  SetBreakStates(document, split.breaks, page.UsualBreak);
  return page;
}

AnsiString SavePlainBytes(const QTextDocument& document, const TPageBytes& page) {
  AnsiString bytes = page.ByteOrderMark ? "\xef\xbb\xbf" : "";
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    bytes += EncodeText(block.text(), page.Encoding);
    if (block.next().isValid()) bytes += BreakBytes(BreakOf(block, page.UsualBreak));
  }
  return bytes;
}

TPageBytes LoadRtfDocument(QTextDocument& document, const RtfDocument& rtf) {
  TPageBytes page{DetectEncoding(rtf.text), TLineBreak::CrLf, false};
  UndoSuspension noUndo(document);
  document.clear();
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (const RtfRun& run : rtf.runs) {
    if (run.start >= rtf.text.size()) break;
    std::string_view piece = std::string_view(rtf.text).substr(run.start, run.length);
    cursor.insertText(DecodeText(piece, page.Encoding), FormatOfRun(run.format, rtf.fonts));
  }
  cursor.endEditBlock();
  return page;
}

void AdoptLineBreaks(QTextDocument& document, std::string_view bytes, TPageBytes& page) {
  bool mark = bytes.starts_with(kByteOrderMark);
  SplitText split = SplitLines(bytes);
  int lines = static_cast<int>(split.breaks.size()) + 1;
  UndoSuspension noUndo(document);
  if (document.blockCount() == lines + 1 && document.lastBlock().length() <= 1) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.deletePreviousChar();
  }
  if (document.blockCount() != lines) return;
  page.UsualBreak = MostCommon(split.breaks);
  page.ByteOrderMark = mark && page.Encoding == TextEncoding::Utf8;
  SetBreakStates(document, split.breaks, page.UsualBreak);
}

RtfDocument ToRtfDocument(const QTextDocument& document, int start, int end) {
  RtfDocument rtf;
  QFont defaultFont = document.defaultFont();
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      int from = std::max(fragment.position(), start);
      int to = std::min(fragment.position() + fragment.length(), end);
      if (from >= to) continue;
      QString text = fragment.text().mid(from - fragment.position(), to - from);
      rtf.Append(EncodeText(text, TextEncoding::Windows1252), RunOfFormat(fragment.charFormat(), defaultFont, rtf.fonts));
    }
    int breakPosition = block.position() + block.length() - 1;
    if (block.next().isValid() && breakPosition >= start && breakPosition < end) {
      RtfCharFormat format = RunOfFormat(block.charFormat(), defaultFont, rtf.fonts);
      if (!rtf.runs.empty()) format = rtf.runs.back().format;
      rtf.Append('\n', format);
    }
  }
  return rtf;
}

TTextAttributes AttributesOf(const QTextCharFormat& format) {
  TTextAttributes a;
  a.Color = format.foreground().style() == Qt::NoBrush ? clBlack : FromQColor(format.foreground().color());
  if (format.fontWeight() >= QFont::Bold) a.Style |= fsBold;
  if (format.fontItalic()) a.Style |= fsItalic;
  if (format.fontUnderline()) a.Style |= fsUnderline;
  if (format.fontStrikeOut()) a.Style |= fsStrikeOut;
  return a;
}

QTextCharFormat FormatOf(TTextAttributes attributes) {
  QTextCharFormat format;
  format.setForeground(ToQColor(attributes.Color));
  format.setFontWeight(attributes.Style & fsBold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(attributes.Style & fsItalic);
  format.setFontUnderline(attributes.Style & fsUnderline);
  format.setFontStrikeOut(attributes.Style & fsStrikeOut);
  return format;
}
