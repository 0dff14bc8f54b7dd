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
  if (edit && edit->isVisible() && block.isValid() && (block.isVisible() || piece) &&
      block.layout()->lineCount() == 0 && document()->defaultTextOption().wrapMode() == QTextOption::NoWrap) {
    qreal width = edit->viewport()->width() > 0 ? edit->viewport()->width() : qreal(INT_MAX);
    const_cast<RichEditLayout*>(this)->LayOut(block, width - 2 * document()->documentMargin());
  }
  if (!piece) return QPlainTextDocumentLayout::blockBoundingRect(block);
  // The piece's line lies as far into its layout as its tabs need (its phase): the layout starts
  // that much before the piece's place on the row, and takes no height of the rows.
  // A piece without tabs is not laid out again when only its place changed: the phase it was laid
  // out at holds.
  const qreal margin = document()->documentMargin();
  const qreal offset = PieceOffset(block);
  const qreal width = PieceWidth(block, offset);
  const QTextLayout* layout = block.layout();
  const qreal phase = layout->lineCount() > 0 ? layout->lineAt(0).x() - margin : TabPhase(offset);
  return QRectF(offset - phase, 0, width + 2 * margin, 0);
}

qreal RichEditLayout::PieceOffset(const QTextBlock& block) const {
  const QTextBlock rowStart = m_pieces.LineStart(block);
  return PlaceOnRow(rowStart, block.blockNumber() - rowStart.blockNumber());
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
  for (; block.isValid() && block.position() <= from + added; block = block.next()) {
    const bool piece = ContinuesLine(block);
    if (block.isVisible() == piece) block.setVisible(!piece);
    if (auto* data = static_cast<PieceData*>(block.userData())) {
      data->widthKnown = false;
      if (!piece && block != rowStart) data->rowOffsets.clear();
    }
  }
}

void RichEditLayout::PiecesLoaded() {
  m_pieces.Rebuild();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (!HasPieces(block)) continue;
    const qreal width = ExactRowWidth(block);
    if (width > m_widest) {
      m_widest = width;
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
  if (option.wrapMode() != QTextOption::NoWrap || (!block.isVisible() && !piece) || block.length() == 0 ||
      oldLines == 0)
    return false;
  qreal oldHeight = blockBoundingRect(block).height();
  // The shaped glyphs are kept for the repaint and the caret that follow at once.
  layout->setCacheEnabled(true);
  LayOut(block, layout->lineAt(0).width());
  if (piece) {
    // A piece is shown on its row: the row is painted again, from the piece on.
    emit updateBlock(m_pieces.LineStart(block));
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
    NoteLineWidth(rowStart, RowWidth(rowStart));
  } else {
    NoteLineWidth(block, WidthOf(*layout, margin));
  }
  if (doc->lineCount() != oldLines) emit documentSizeChanged(documentSize());
}

void RichEditLayout::NoteLineWidth(const QTextBlock& block, qreal width) {
  if (width > documentSize().width()) {
    m_widest = width;
    m_widestBlock = block;
    emit documentSizeChanged(documentSize());
  } else if (block == m_widestBlock && width < m_widest) {
    m_widestSearch.start();
  }
}

void RichEditLayout::FindWidestLine() {
  qreal margin = document()->documentMargin();
  m_widest = 0;
  m_widestBlock = QTextBlock();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (!block.isVisible()) continue;
    qreal width = HasPieces(block) ? ExactRowWidth(block) : WidthOf(*block.layout(), margin);
    if (width > m_widest) {
      m_widest = width;
      m_widestBlock = block;
    }
  }
  emit documentSizeChanged(documentSize());
}
