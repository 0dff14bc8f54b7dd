// RichEditLayout: the line layout of a rich edit's document. A change inside one line lays out
// that line again and nothing else; Qt's own layout looks at every line of the document
// whenever its widest line gets narrower, which makes keys on a long page slow.
#pragma once

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTimer>

class RichEditLayout : public QPlainTextDocumentLayout {
public:
  explicit RichEditLayout(QTextDocument* document);

  QSizeF documentSize() const override;
  // A line not laid out yet is laid out here as Qt lays it out, but without Qt's look at every
  // line when the line it last found widest is laid out narrower.
  QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
  // Lays out a line that has been laid out before, with the same line width; false when it
  // is not such a line or its height changed (the caller then leaves it to Qt).
  bool RelayoutLine(const QTextBlock& block);
  // The steps of Qt's layout of an unwrapped line at the given line width; the line's width
  // is noted.
  void LayOut(const QTextBlock& block, qreal lineWidth);
  // Widens the document to the line's width when it is the widest; a narrower widest line
  // has the widest line looked for again once typing pauses.
  void NoteLineWidth(const QTextBlock& block, qreal width);
  void FindWidestLine();

  int m_blockCount;
  qreal m_widest = 0;
  QTextBlock m_widestBlock;
  QTimer m_widestSearch;
};
