// RichEditLayout: the line layout of a rich edit's document.
#include "ui/RichEditLayout.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <cmath>

namespace {

// How long typing must pause before a narrower widest line has the document's width looked
// for again over every line.
constexpr int kWidestSearchDelayMs = 400;

// A line longer than this is shown in pieces, one below the other. Qt lays a line out as one
// run: past some millions of pixels its positions overflow and the glyphs land on each other,
// and each blink of the caret shapes the whole run again. The pieces keep their shaped glyphs,
// so a blink draws only the piece under the caret, whose glyphs are what a blink costs.
constexpr int kLongestShownLine = 8192;
// A piece of a long line holds at most this many characters (some screens wide).
constexpr int kLongLinePiece = 1024;

qreal WidthOf(const QTextLayout& layout, qreal margin) {
  qreal width = 0;
  for (int i = 0; i < layout.lineCount(); ++i)
    width = std::max(width, layout.lineAt(i).naturalTextWidth() + 2 * margin);
  return width;
}

bool IsLong(const QTextBlock& block) { return block.length() > kLongestShownLine; }

}  // namespace

RichEditLayout::RichEditLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document), m_blockCount(document->blockCount()) {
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
    // Qt would lay out a long line as one run again: a change reaching its end stays here too.
    const bool inLine = from + charsAdded < lineEnd || (from + charsAdded == lineEnd && IsLong(block));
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
  if (edit && edit->isVisible() && block.isValid() && block.isVisible() && block.layout()->lineCount() == 0 &&
      document()->defaultTextOption().wrapMode() == QTextOption::NoWrap) {
    qreal width = edit->viewport()->width() > 0 ? edit->viewport()->width() : qreal(INT_MAX);
    const_cast<RichEditLayout*>(this)->LayOut(block, width - 2 * document()->documentMargin());
  }
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

// The same steps as Qt's own layout of a line, which it does not let a derived layout call, and
// the same signals: the line alone is repainted unless its height changed.
bool RichEditLayout::RelayoutLine(const QTextBlock& block) {
  QTextDocument* doc = document();
  QTextLayout* layout = block.layout();
  QTextOption option = doc->defaultTextOption();
  int oldLines = layout->lineCount();
  if (option.wrapMode() != QTextOption::NoWrap || !block.isVisible() || block.length() == 0 || oldLines == 0)
    return false;
  qreal oldHeight = blockBoundingRect(block).height();
  // The shaped glyphs are kept for the repaint and the caret that follow at once.
  layout->setCacheEnabled(true);
  LayOut(block, layout->lineAt(0).width());
  if (blockBoundingRect(block).height() != oldHeight)
    emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
  else
    emit updateBlock(block);
  return true;
}

void RichEditLayout::LayOut(const QTextBlock& block, qreal lineWidth) {
  QTextDocument* doc = document();
  QTextLayout* layout = block.layout();
  qreal margin = doc->documentMargin();
  int oldLines = doc->lineCount();
  QTextOption option = doc->defaultTextOption();
  const bool pieces = option.wrapMode() == QTextOption::NoWrap && IsLong(block);
  if (pieces) {
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setCacheEnabled(true);
  }
  layout->setTextOption(option);
  layout->beginLayout();
  qreal height = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLeadingIncluded(true);
    if (pieces)
      line.setNumColumns(kLongLinePiece);
    else
      line.setLineWidth(lineWidth);
    line.setPosition(QPointF(margin, height));
    height += line.height();
    if (line.leading() < 0) height += std::ceil(line.leading());
  }
  layout->endLayout();
  const_cast<QTextBlock&>(block).setLineCount(layout->lineCount());
  NoteLineWidth(block, WidthOf(*layout, margin));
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
    qreal width = WidthOf(*block.layout(), margin);
    if (width > m_widest) {
      m_widest = width;
      m_widestBlock = block;
    }
  }
  emit documentSizeChanged(documentSize());
}
