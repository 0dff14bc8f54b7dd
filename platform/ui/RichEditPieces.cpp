// RichEditPieces: long lines kept in pieces, and the soft breaks between them.
#include "ui/RichEditPieces.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace rich_edit_pieces {

namespace {

// A property of the block format, apart from the one the character formats carry a colouring in.
constexpr int kContinuesLineProperty = QTextFormat::UserProperty + 2;

// A cut never parts a surrogate pair, nor a mark from the character it belongs to.
int CutAt(const QTextDocument& document, int cut, int earliest) {
  while (cut > earliest) {
    const QChar c = document.characterAt(cut);
    if (!c.isLowSurrogate() && !c.isMark()) break;
    --cut;
  }
  return cut;
}

void SplitBlock(QTextDocument& document, const QTextBlock& block) {
  const int start = block.position();
  const int end = start + block.length() - 1;
  std::vector<int> cuts;
  for (int cut = start + kPieceLength; cut < end; cut += kPieceLength) {
    const int at = CutAt(document, cut, cuts.empty() ? start + 1 : cuts.back() + 1);
    if (at < end) cuts.push_back(at);
  }
  if (cuts.empty()) return;
  const int lineBreak = block.userState();
  const QTextBlockFormat piece = PieceFormat(block.blockFormat());
  QTextCursor cursor(&document);
  // From the last cut back, so the positions of the cuts before stay where they were.
  for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
    cursor.setPosition(*cut);
    cursor.insertBlock(piece, cursor.charFormat());
  }
  QTextBlock first = document.findBlock(start);
  first.setUserState(-1);
  QTextBlock last = document.findBlock(end + static_cast<int>(cuts.size()));
  last.setUserState(lineBreak);
}

}  // namespace

bool ContinuesLine(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().boolProperty(kContinuesLineProperty);
}

QTextBlockFormat LineStartFormat(QTextBlockFormat format) {
  format.clearProperty(kContinuesLineProperty);
  return format;
}

QTextBlockFormat PieceFormat(QTextBlockFormat format) {
  format.setProperty(kContinuesLineProperty, true);
  return format;
}

bool SplitLongLines(QTextDocument& document, int from, int to) {
  // Each split moves the blocks after it: the blocks are found again by position from the end.
  std::vector<int> longBlocks;
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
    const bool piece = ContinuesLine(block) || ContinuesLine(block.next());
    if (block.length() - 1 > (piece ? 2 * kPieceLength : kLongestLine)) longBlocks.push_back(block.position());
  }
  if (longBlocks.empty()) return false;
  // One change for the layout: the long line is never laid out whole on the way.
  QTextCursor step(&document);
  step.beginEditBlock();
  for (auto start = longBlocks.rbegin(); start != longBlocks.rend(); ++start)
    SplitBlock(document, document.findBlock(*start));
  step.endEditBlock();
  return true;
}

void InsertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
  cursor.beginEditBlock();
  qsizetype start = 0;
  for (qsizetype feed = text.indexOf(u'\n'); feed >= 0; feed = text.indexOf(u'\n', start)) {
    if (feed > start) cursor.insertText(text.mid(start, feed - start), format);
    cursor.insertBlock(LineStartFormat(cursor.blockFormat()), format);
    start = feed + 1;
  }
  if (start < text.size()) cursor.insertText(text.mid(start), format);
  cursor.endEditBlock();
}

}  // namespace rich_edit_pieces

using rich_edit_pieces::ContinuesLine;

void RichEditPieces::Rebuild() {
  m_breaks.clear();
  for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
    if (ContinuesLine(block)) m_breaks.push_back(block.position() - 1);
}

void RichEditPieces::Changed(int from, int removed, int added) {
  // A change of a line's format starts at the line, after the break before it: that break is
  // looked at again too.
  const int first = std::max(0, from - 1);
  auto gone = std::lower_bound(m_breaks.begin(), m_breaks.end(), first);
  auto kept = std::upper_bound(gone, m_breaks.end(), from + removed);
  const int shift = added - removed;
  for (auto it = kept; it != m_breaks.end(); ++it) *it += shift;
  std::vector<int> found;
  for (QTextBlock block = m_document.findBlock(first + 1); block.isValid() && block.position() <= from + added + 1;
       block = block.next()) {
    if (block.position() - 1 >= first && ContinuesLine(block)) found.push_back(block.position() - 1);
  }
  if (gone == kept && found.empty()) return;
  const auto at = m_breaks.erase(gone, kept);
  m_breaks.insert(at, found.begin(), found.end());
}

int RichEditPieces::Before(int position) const {
  return static_cast<int>(std::lower_bound(m_breaks.begin(), m_breaks.end(), position) - m_breaks.begin());
}

std::vector<int> RichEditPieces::Between(int from, int to) const {
  return {std::lower_bound(m_breaks.begin(), m_breaks.end(), from),
          std::lower_bound(m_breaks.begin(), m_breaks.end(), to)};
}

int RichEditPieces::ToText(int position) const { return position - Before(position); }

int RichEditPieces::ToDocument(int position, Side side) const {
  if (m_breaks.empty()) return position;
  // The rich edit's position of break i is its document position less the breaks before it.
  int low = 0, high = Count();
  while (low < high) {
    const int mid = (low + high) / 2;
    const int at = m_breaks[static_cast<size_t>(mid)] - mid;
    if (at < position || (side == Side::StartOfPiece && at == position))
      low = mid + 1;
    else
      high = mid;
  }
  return position + low;
}

int RichEditPieces::LineCount() const { return m_document.blockCount() - Count(); }

int RichEditPieces::LineOf(const QTextBlock& block) const { return block.blockNumber() - Before(block.position()); }

QTextBlock RichEditPieces::FirstPiece(int line) const {
  if (line < 0) return {};
  if (m_breaks.empty()) return m_document.findBlockByNumber(line);
  // Line `line` starts at block line + (the pieces of the lines before it); the piece after
  // break i lies in line (its block number - i - 1).
  int low = 0, high = Count();
  while (low < high) {
    const int mid = (low + high) / 2;
    const int pieceLine = m_document.findBlock(m_breaks[static_cast<size_t>(mid)] + 1).blockNumber() - mid - 1;
    if (pieceLine < line)
      low = mid + 1;
    else
      high = mid;
  }
  return m_document.findBlockByNumber(line + low);
}

QTextBlock RichEditPieces::LastPiece(const QTextBlock& block) const {
  if (!ContinuesLine(block.next())) return block;
  const QTextBlock next = FirstPiece(LineOf(block) + 1);
  return next.isValid() ? next.previous() : m_document.lastBlock();
}

QTextBlock RichEditPieces::LineStart(const QTextBlock& block) const {
  return ContinuesLine(block) ? FirstPiece(LineOf(block)) : block;
}
