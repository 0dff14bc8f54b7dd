// RichEditLayout: the line layout of a rich edit's document.
#include "ui/RichEditLayout.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <QFontMetricsF>
#include <cmath>
#include <limits>

namespace {

using rich_edit_pieces::ContinuesLine;

// How long typing must pause before a narrower widest line has the document's width looked
// for again over every line.
constexpr int kWidestSearchDelayMs = 400;

// How far ahead of a row of pieces the page widens as the row grows.
constexpr qreal kRowWidthStep = 1024;

qreal WidthOf(const QTextLayout& layout, qreal margin) {
  qreal width = 0;
  for (int i = 0; i < layout.lineCount(); ++i)
    width = std::max(width, layout.lineAt(i).naturalTextWidth() + 2 * margin);
  return width;
}

}  // namespace

// What the layout notes of a line of the document: for the pieces of a long line, how wide each
// is, and in the line's first piece where each piece lies on its row. The places are worked out
// from the row's start as far as they are asked for, and a change forgets them from the piece it
// changed on: typing at the end of a long line works out one place, not every one before it.
class PieceData : public QTextBlockUserData {
public:
  qreal width = 0;
  qreal phase = 0;  // the piece's place between two tab stops, which its tabs depend on
  bool widthKnown = false;
  bool hasTabs = false;
  bool represents = false;  // the piece stands for its row
  // In a row's first piece: the offsets from the start of the row's text of its first pieces,
  // and the row's width (as last worked out, followed by the widths of pieces laid out since).
  std::vector<qreal> rowOffsets;
  qreal rowWidth = 0;
};

namespace {

PieceData& DataOf(const QTextBlock& block) {
  auto* data = static_cast<PieceData*>(block.userData());
  if (!data) {
    data = new PieceData;
    const_cast<QTextBlock&>(block).setUserData(data);
  }
  return *data;
}

// The places worked out of a row's pieces from its index-th piece on are forgotten.
void ForgetPlacesFrom(const QTextBlock& rowStart, int index) {
  std::vector<qreal>& offsets = DataOf(rowStart).rowOffsets;
  if (static_cast<int>(offsets.size()) > index) offsets.resize(static_cast<size_t>(std::max(1, index)));
}

bool HasPieces(const QTextBlock& rowStart) { return ContinuesLine(rowStart.next()); }

}  // namespace

RichEditLayout::RichEditLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document), m_pieces(*document), m_blockCount(document->blockCount()) {
  // Connected before any other listener of the document: they all find the pieces followed.
  QObject::connect(document, &QTextDocument::contentsChange, this,
                   [this](int from, int removed, int added) { FollowChange(from, removed, added); });
  m_widestSearch.setSingleShot(true);
  m_widestSearch.setInterval(kWidestSearchDelayMs);
  QObject::connect(&m_widestSearch, &QTimer::timeout, this, [this] { FindWidestLine(); });
}

QSizeF RichEditLayout::documentSize() const {
  QSizeF size = QPlainTextDocumentLayout::documentSize();
  size.setWidth(std::max(size.width(), m_widest));
  return size;
}

void RichEditLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  QTextDocument* doc = document();
  if (doc->blockCount() == m_blockCount) {
    // The new text lies inside one line, its line break untouched.
    QTextBlock block = doc->findBlock(from);
    const int lineEnd = block.position() + block.length();
    const bool inLine = from + charsAdded < lineEnd;
    if (block.isValid() && inLine && RelayoutLine(block)) return;
  }
  // Lines were added or removed: a new text as a whole forgets the widest line at once,
  // any other change has it looked for again once typing pauses.
  if (m_widest > 0) {
    if (from == 0 && charsAdded >= doc->characterCount() - 1) {
      m_widest = 0;
      m_widestBlock = QTextBlock();
    } else {
      m_widestSearch.start();
    }
  }
  QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  m_blockCount = doc->blockCount();
}

QRectF RichEditLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid()) return {};
  // The plain text edit showing the document gives the layout its viewport's width.
  const auto* edit = qobject_cast<const QPlainTextEdit*>(document()->parent());
  const bool piece = ContinuesLine(block);
  if (edit && edit->isVisible() && block.isValid() && (block.isVisible() || piece || HasPieces(block)) &&
      block.layout()->lineCount() == 0 && document()->defaultTextOption().wrapMode() == QTextOption::NoWrap) {
    qreal width = edit->viewport()->width() > 0 ? edit->viewport()->width() : qreal(INT_MAX);
    const_cast<RichEditLayout*>(this)->LayOut(block, width - 2 * document()->documentMargin());
  }
  if (!piece) return QPlainTextDocumentLayout::blockBoundingRect(block);
  // The piece's line lies as far into its layout as its tabs need (its phase): the layout starts
  // that much before the piece's place on the row. A piece without tabs is not laid out again
  // when only its place changed: the phase it was laid out at holds. It has the row's height while
  // it stands for the row.
  const qreal margin = document()->documentMargin();
  const qreal offset = PieceOffset(block);
  const qreal width = PieceWidth(block, offset);
  const QTextLayout* layout = block.layout();
  const qreal phase = layout->lineCount() > 0 ? layout->lineAt(0).x() - margin : TabPhase(offset);
  const qreal height = block.isVisible() ? QPlainTextDocumentLayout::blockBoundingRect(block).height() : 0;
  return QRectF(offset - phase, 0, width + 2 * margin, height);
}

qreal RichEditLayout::PieceOffset(const QTextBlock& block) const {
  // Inside an edit block the soft breaks are followed only once the block ends: what Qt asks
  // meanwhile gets an answer that holds till then, never one from outside the row.
  const QTextBlock rowStart = m_pieces.LineStart(block);
  const int index = block.blockNumber() - rowStart.blockNumber();
  if (!rowStart.isValid() || index < 0) return 0;
  return PlaceOnRow(rowStart, index);
}

qreal RichEditLayout::PieceEnd(const QTextBlock& block) const {
  const qreal offset = PieceOffset(block);
  return offset + PieceWidth(block, offset);
}

qreal RichEditLayout::PlaceOnRow(const QTextBlock& rowStart, int index) const {
  const std::vector<qreal>& offsets = MeasureRow(rowStart, index, std::numeric_limits<qreal>::infinity());
  return offsets[static_cast<size_t>(std::min(index, static_cast<int>(offsets.size()) - 1))];
}

// The row's pieces are the blocks after its first one that go on with it; the row's data notes
// where they lie as far as it has been asked.
const std::vector<qreal>& RichEditLayout::MeasureRow(const QTextBlock& rowStart, int index, qreal x) const {
  PieceData& row = DataOf(rowStart);
  std::vector<qreal>& offsets = row.rowOffsets;
  if (offsets.empty()) offsets.push_back(0);
  if (index < static_cast<int>(offsets.size()) || offsets.back() > x) return offsets;
  QTextBlock block = document()->findBlockByNumber(rowStart.blockNumber() + static_cast<int>(offsets.size()) - 1);
  while (static_cast<int>(offsets.size()) <= index && offsets.back() <= x) {
    const qreal end = offsets.back() + PieceWidth(block, offsets.back(), &row);
    block = block.next();
    if (!ContinuesLine(block)) {
      // Past the row's last piece: the row's width is now known exactly.
      row.rowWidth = end;
      break;
    }
    offsets.push_back(end);
  }
  return offsets;
}

QTextBlock RichEditLayout::PieceAt(const QTextBlock& rowStart, qreal x) const {
  if (!HasPieces(rowStart)) return rowStart;
  const std::vector<qreal>& offsets = MeasureRow(rowStart, std::numeric_limits<int>::max(), x);
  const auto after = std::upper_bound(offsets.begin(), offsets.end(), x);
  const int index = std::max(0, static_cast<int>(after - offsets.begin()) - 1);
  return document()->findBlockByNumber(rowStart.blockNumber() + index);
}

qreal RichEditLayout::PieceWidth(const QTextBlock& block, qreal offset) const {
  return PieceWidth(block, offset, nullptr);
}

qreal RichEditLayout::PieceWidth(const QTextBlock& block, qreal offset, PieceData* row) const {
  PieceData& data = DataOf(block);
  const qreal tabStop = document()->defaultTextOption().tabStopDistance();
  const qreal phase = TabPhase(offset);
  if (data.widthKnown && (!data.hasTabs || data.phase == phase)) return data.width;
  if (data.widthKnown && block.layout()->lineCount() > 0) {
    // Its tabs now start from another place between two stops: laid out again when shown.
    const_cast<QTextBlock&>(block).clearLayout();
  }
  // Not laid out: as wide as its characters in the page's font make it.
  const QString text = block.text();
  const qreal advance = QFontMetricsF(document()->defaultFont()).horizontalAdvance(u'x');
  qreal x = offset;
  data.hasTabs = false;
  for (QChar c : text) {
    if (c == u'\t' && tabStop > 0) {
      x = (std::floor(x / tabStop + 1e-6) + 1) * tabStop;
      data.hasTabs = true;
    } else if (!c.isLowSurrogate()) {
      x += advance;
    }
  }
  // The row's width follows: it is the sum of its pieces' widths.
  (row ? *row : DataOf(m_pieces.LineStart(block))).rowWidth += x - offset - data.width;
  data.width = x - offset;
  data.phase = phase;
  data.widthKnown = true;
  return data.width;
}

qreal RichEditLayout::TabPhase(qreal offset) const {
  const qreal tabStop = document()->defaultTextOption().tabStopDistance();
  return tabStop > 0 ? std::fmod(offset, tabStop) : 0;
}

qreal RichEditLayout::RowWidth(const QTextBlock& rowStart) const {
  return DataOf(rowStart).rowWidth + 2 * document()->documentMargin();
}

qreal RichEditLayout::ExactRowWidth(const QTextBlock& rowStart) const {
  PlaceOnRow(rowStart, std::numeric_limits<int>::max());
  return RowWidth(rowStart);
}

void RichEditLayout::FollowChange(int from, int removed, int added) {
  m_pieces.Changed(from, removed, added);
  QTextDocument* doc = document();
  QTextBlock block = doc->findBlock(from);
  if (!block.isValid()) return;
  // The pieces before the change keep their places; from the changed one on they are worked out
  // again when asked. A row the change began makes its own.
  const QTextBlock rowStart = m_pieces.LineStart(block);
  ForgetPlacesFrom(rowStart, block.blockNumber() - rowStart.blockNumber());
  // Every row the change reached shows one block again: the caret's piece when it is still one
  // of the row's, else the row's first.
  QTextBlock representative;
  int firstOfItsRow = -1, lastOfItsRow = -1;
  if (Representing()) {
    representative = m_represented;
    const QTextBlock itsRow = m_pieces.LineStart(representative);
    firstOfItsRow = itsRow.blockNumber();
    lastOfItsRow = m_pieces.LastPiece(itsRow).blockNumber();
  } else {
    m_represented = QTextBlock();
  }
  Show(rowStart, Shows(rowStart, representative, firstOfItsRow, lastOfItsRow));
  for (; block.isValid() && block.position() <= from + added; block = block.next()) {
    const bool piece = ContinuesLine(block);
    const bool shown = Shows(block, representative, firstOfItsRow, lastOfItsRow);
    if (block.isVisible() != shown) Show(block, shown);
    if (auto* data = static_cast<PieceData*>(block.userData())) {
      data->widthKnown = false;
      if (!piece && block != rowStart) data->rowOffsets.clear();
    }
  }
}

bool RichEditLayout::Representing() const {
  if (!m_represented.isValid()) return false;
  const auto* data = static_cast<PieceData*>(m_represented.userData());
  return data && data->represents && ContinuesLine(m_represented);
}

bool RichEditLayout::Shows(const QTextBlock& block, const QTextBlock& representative, int firstOfItsRow,
                           int lastOfItsRow) const {
  if (representative.isValid()) {
    const int number = block.blockNumber();
    if (number >= firstOfItsRow && number <= lastOfItsRow) return block == representative;
  }
  return !ContinuesLine(block);
}

void RichEditLayout::Show(QTextBlock block, bool shown) {
  if (!block.isValid()) return;
  if (block.isVisible() != shown) block.setVisible(shown);
  const int lines = shown ? std::max(1, block.layout()->lineCount()) : 0;
  if (block.lineCount() != lines) block.setLineCount(lines);
}

void RichEditLayout::CaretIn(const QTextBlock& block) {
  if (Representing() && m_represented == block) return;
  if (Representing()) {
    // Its row goes back to showing its first piece.
    DataOf(m_represented).represents = false;
    Show(m_represented, false);
    Show(m_pieces.LineStart(m_represented), true);
  }
  m_represented = QTextBlock();
  if (!ContinuesLine(block)) return;
  Show(m_pieces.LineStart(block), false);
  Show(block, true);
  DataOf(block).represents = true;
  m_represented = block;
}

QTextBlock RichEditLayout::Representative(const QTextBlock& rowStart) const {
  if (Representing() && m_pieces.LineStart(m_represented) == rowStart) return m_represented;
  return rowStart;
}

void RichEditLayout::PiecesLoaded() {
  m_pieces.Rebuild();
  m_represented = QTextBlock();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (!HasPieces(block)) continue;
    const qreal width = ExactRowWidth(block);
    if (width > m_widest) {
      m_widest = m_widestBlockWidth = width;
      m_widestBlock = block;
    }
    block = m_pieces.LastPiece(block);
  }
  emit documentSizeChanged(documentSize());
}

// The same steps as Qt's own layout of a line, which it does not let a derived layout call, and
// the same signals: the line alone is repainted unless its height changed.
bool RichEditLayout::RelayoutLine(const QTextBlock& block) {
  QTextDocument* doc = document();
  QTextLayout* layout = block.layout();
  QTextOption option = doc->defaultTextOption();
  int oldLines = layout->lineCount();
  const bool piece = ContinuesLine(block);
  if (option.wrapMode() != QTextOption::NoWrap || (!block.isVisible() && !piece && !HasPieces(block)) ||
      block.length() == 0 || oldLines == 0)
    return false;
  qreal oldHeight = blockBoundingRect(block).height();
  // The shaped glyphs are kept for the repaint and the caret that follow at once.
  layout->setCacheEnabled(true);
  LayOut(block, layout->lineAt(0).width());
  if (piece || HasPieces(block)) {
    // A piece is shown on its row: the row is painted again.
    emit updateBlock(Representative(m_pieces.LineStart(block)));
  } else if (blockBoundingRect(block).height() != oldHeight) {
    emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
  } else {
    emit updateBlock(block);
  }
  return true;
}

void RichEditLayout::LayOut(const QTextBlock& block, qreal lineWidth) {
  QTextDocument* doc = document();
  QTextLayout* layout = block.layout();
  qreal margin = doc->documentMargin();
  int oldLines = doc->lineCount();
  const bool piece = ContinuesLine(block);
  // A piece's tabs reach the stops of its row: its line starts as far past a stop as the piece
  // starts on the row.
  const qreal phase = piece ? TabPhase(PieceOffset(block)) : 0;
  layout->setTextOption(doc->defaultTextOption());
  if (piece || HasPieces(block)) layout->setCacheEnabled(true);
  layout->beginLayout();
  qreal height = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLeadingIncluded(true);
    line.setPosition(QPointF(phase, height));
    line.setLineWidth(lineWidth);
    line.setPosition(QPointF(margin + phase, height));
    height += line.height();
    if (line.leading() < 0) height += std::ceil(line.leading());
  }
  layout->endLayout();
  const_cast<QTextBlock&>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
  if (piece || HasPieces(block)) {
    PieceData& data = DataOf(block);
    const qreal width = layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
    const QTextBlock rowStart = m_pieces.LineStart(block);
    if (data.width != width) {
      // The pieces after it lie elsewhere now, and the row is as much wider or narrower.
      ForgetPlacesFrom(rowStart, block.blockNumber() - rowStart.blockNumber() + 1);
      DataOf(rowStart).rowWidth += width - data.width;
    }
    data.width = width;
    data.phase = phase;
    data.widthKnown = true;
    data.hasTabs = block.text().contains(u'\t');
    // Qt takes a new page width in by looking at the rows from the page's end up, one hidden
    // piece at a time: a row of pieces widens the page a step ahead of its text.
    NoteLineWidth(rowStart, RowWidth(rowStart), kRowWidthStep);
  } else {
    NoteLineWidth(block, WidthOf(*layout, margin), 0);
  }
  if (doc->lineCount() != oldLines) emit documentSizeChanged(documentSize());
}

void RichEditLayout::NoteLineWidth(const QTextBlock& block, qreal width, qreal room) {
  if (width > documentSize().width()) {
    m_widest = width + room;
    m_widestBlock = block;
    m_widestBlockWidth = width;
    emit documentSizeChanged(documentSize());
  } else if (block == m_widestBlock) {
    if (width < m_widestBlockWidth) m_widestSearch.start();
    m_widestBlockWidth = width;
  }
}

void RichEditLayout::FindWidestLine() {
  qreal margin = document()->documentMargin();
  m_widest = 0;
  m_widestBlock = QTextBlock();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (ContinuesLine(block)) continue;
    qreal width = HasPieces(block) ? ExactRowWidth(block) : WidthOf(*block.layout(), margin);
    if (width > m_widest) {
      m_widest = m_widestBlockWidth = width;
      m_widestBlock = block;
    }
  }
  emit documentSizeChanged(documentSize());
}
