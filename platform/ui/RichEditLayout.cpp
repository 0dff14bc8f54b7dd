// RichEditLayout: the line layout of a rich edit's document.
#include "ui/RichEditLayout.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <QFontMetricsF>
#include <cmath>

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

// What the layout notes of a line of the document: for the pieces of a long line, where each
// lies on its row and how wide it is.
class PieceData : public QTextBlockUserData {
public:
  qreal offset = 0;  // from the start of the row's text
  qreal width = 0;
  qreal phase = 0;  // the offset's place between two tab stops, which its tabs depend on
  bool widthKnown = false;
  bool hasTabs = false;
  int stamp = -1;  // the layout's geometry stamp the offset was noted at
};

PieceData& DataOf(const QTextBlock& block) {
  auto* data = dynamic_cast<PieceData*>(block.userData());
  if (!data) {
    data = new PieceData;
    const_cast<QTextBlock&>(block).setUserData(data);
  }
  return *data;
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
  const qreal offset = PieceOffset(block);
  const PieceData& data = DataOf(block);
  return QRectF(offset - data.phase, 0, data.width + 2 * document()->documentMargin(), 0);
}

qreal RichEditLayout::PieceOffset(const QTextBlock& block) const {
  const PieceData& data = DataOf(block);
  if (data.stamp != m_geometry) MeasureRow(m_pieces.LineStart(block));
  return data.offset;
}

qreal RichEditLayout::PieceEnd(const QTextBlock& block) const {
  const qreal offset = PieceOffset(block);
  return offset + PieceWidth(block, offset);
}

qreal RichEditLayout::PieceWidth(const QTextBlock& block, qreal offset) const {
  PieceData& data = DataOf(block);
  const qreal tabStop = document()->defaultTextOption().tabStopDistance();
  const qreal phase = tabStop > 0 ? std::fmod(offset, tabStop) : 0;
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
  data.width = x - offset;
  data.phase = phase;
  data.widthKnown = true;
  return data.width;
}

void RichEditLayout::MeasureRow(const QTextBlock& rowStart) const {
  qreal offset = 0;
  for (QTextBlock block = rowStart; block.isValid() && (block == rowStart || ContinuesLine(block));
       block = block.next()) {
    PieceData& data = DataOf(block);
    data.offset = offset;
    data.stamp = m_geometry;
    offset += PieceWidth(block, offset);
  }
}

qreal RichEditLayout::RowWidth(const QTextBlock& rowStart) const {
  const QTextBlock last = m_pieces.LastPiece(rowStart);
  const qreal offset = last == rowStart ? 0 : PieceOffset(last);
  return offset + PieceWidth(last, offset) + 2 * document()->documentMargin();
}

void RichEditLayout::FollowChange(int from, int removed, int added) {
  m_pieces.Changed(from, removed, added);
  ++m_geometry;
  QTextDocument* doc = document();
  for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() <= from + added;
       block = block.next()) {
    const bool piece = ContinuesLine(block);
    if (block.isVisible() == piece) block.setVisible(!piece);
    if (auto* data = dynamic_cast<PieceData*>(block.userData())) data->widthKnown = false;
  }
}

void RichEditLayout::PiecesLoaded() {
  m_pieces.Rebuild();
  ++m_geometry;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (!HasPieces(block)) continue;
    const qreal width = RowWidth(block);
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
  if (piece) PieceOffset(block);
  const qreal phase = piece ? DataOf(block).phase : 0;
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
    if (!data.widthKnown || data.width != width) ++m_geometry;
    data.width = width;
    data.widthKnown = true;
    data.hasTabs = block.text().contains(u'\t');
    const QTextBlock rowStart = m_pieces.LineStart(block);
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
    qreal width = HasPieces(block) ? RowWidth(block) : WidthOf(*block.layout(), margin);
    if (width > m_widest) {
      m_widest = width;
      m_widestBlock = block;
    }
  }
  emit documentSizeChanged(documentSize());
}
