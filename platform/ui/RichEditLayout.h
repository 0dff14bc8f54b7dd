// RichEditLayout: the line layout of a rich edit's document. A change inside one line lays out
// that line again and nothing else; Qt's own layout looks at every line of the document
// whenever its widest line gets narrower, which makes keys on a long page slow. The pieces of a
// long line (RichEditPieces) are laid out one by one, when they are shown, side by side on the
// row of their line: to Qt's view of the page, which counts rows, one block of a row stands for
// the row (the piece the caret is in, else the row's first), and the others are hidden lines.
#pragma once

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTimer>
#include <vector>

#include "ui/RichEditPieces.h"

class PieceData;

class RichEditLayout : public QPlainTextDocumentLayout {
public:
  explicit RichEditLayout(QTextDocument* document);

  // The soft breaks of the document, followed through every change before anyone else hears of
  // it.
  const RichEditPieces& Pieces() const { return m_pieces; }
  // After a load: the soft breaks found again over the whole page.
  void PiecesLoaded();
  // The caret is in block now: when that is a piece, it stands for its row. Qt finds a block's
  // place on the page by stepping from the page's top over the blocks it sees, one at a time
  // over hidden ones: the caret's block found at once keeps the caret's blink and every key as
  // cheap on a line of megabytes as on a short one.
  void CaretIn(const QTextBlock& block);
  // The block that stands for the row starting at rowStart.
  QTextBlock Representative(const QTextBlock& rowStart) const;

  QSizeF documentSize() const override;
  // A line not laid out yet is laid out here as Qt lays it out, but without Qt's look at every
  // line when the line it last found widest is laid out narrower. A piece after the first of a
  // long line lies at its place on the row, with the row's height only while it stands for the
  // row.
  QRectF blockBoundingRect(const QTextBlock& block) const override;
  // Where a piece's text starts and ends on its row, from the start of the row's text; found
  // without laying the piece out.
  qreal PieceOffset(const QTextBlock& block) const;
  qreal PieceEnd(const QTextBlock& block) const;
  // The last piece of the row starting at rowStart that starts at or before x on the row.
  QTextBlock PieceAt(const QTextBlock& rowStart, qreal x) const;

protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
  // Lays out a line that has been laid out before, with the same line width; false when it
  // is not such a line or its height changed (the caller then leaves it to Qt).
  bool RelayoutLine(const QTextBlock& block);
  // The steps of Qt's layout of an unwrapped line at the given line width; the line's width
  // is noted.
  void LayOut(const QTextBlock& block, qreal lineWidth);
  // Widens the document to the line's width, and room more, when it is the widest; a narrower
  // widest line has the widest line looked for again once typing pauses.
  void NoteLineWidth(const QTextBlock& block, qreal width, qreal room);
  void FindWidestLine();
  // Follows a change into the soft breaks and the pieces' visibility, before the layout hears of
  // it (the change is told to the document's listeners first, to the layout last).
  void FollowChange(int from, int removed, int added);
  // The width of a piece: laid out, as laid out; else as its characters in the page's font take
  // it, from the given place on the row (for its tabs).
  qreal PieceWidth(const QTextBlock& block, qreal offset) const;
  // The same, the row's width followed in row, the data of the piece's row.
  qreal PieceWidth(const QTextBlock& block, qreal offset, PieceData* row) const;
  // Where the row's index-th piece starts on it (the row's last when it has fewer pieces).
  qreal PlaceOnRow(const QTextBlock& rowStart, int index) const;
  // The places of the row's pieces, worked out up to its index-th piece, or to the first one
  // past x, or to its end.
  const std::vector<qreal>& MeasureRow(const QTextBlock& rowStart, int index, qreal x) const;
  // The width of the row whose first piece is rowStart: as its pieces' widths have been
  // followed, or worked out again over the whole row.
  qreal RowWidth(const QTextBlock& rowStart) const;
  qreal ExactRowWidth(const QTextBlock& rowStart) const;
  // Where between two tab stops a place on the row lies.
  qreal TabPhase(qreal offset) const;

  // The piece after its row's first that stands for its row, when one does.
  bool Representing() const;
  // Whether the block is the one its row shows: a change keeps every row showing one block.
  bool Shows(const QTextBlock& block, const QTextBlock& representative, int firstOfItsRow, int lastOfItsRow) const;
  void Show(QTextBlock block, bool shown);

  RichEditPieces m_pieces;
  QTextBlock m_represented;
  int m_blockCount;
  qreal m_widest = 0;
  QTextBlock m_widestBlock;
  qreal m_widestBlockWidth = 0;  // the widest line's own width, without the room added to it
  QTimer m_widestSearch;
};
