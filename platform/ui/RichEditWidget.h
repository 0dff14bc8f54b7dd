// RichEditWidget: the Qt editing widget behind TRichEdit, a QPlainTextEdit that keeps its line
// breaks ordinary and exchanges only plain text and RTF with the clipboard.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <optional>

class RichEditLayout;
class RichEditPieces;

class RichEditWidget : public QPlainTextEdit {
public:
  explicit RichEditWidget(QWidget* parent = nullptr);

  // Lets the control run a key through the widget inside its own undo step.
  void ProcessKey(QKeyEvent* event) { keyPressEvent(event); }
  void SetMargins(const QMargins& margins) { setViewportMargins(margins); }
  // Puts the caret (and the selection) where the cursor says: its piece, when it is in one, stands
  // for its row before Qt looks for the caret there.
  void PlaceCaret(const QTextCursor& cursor);
  RichEditLayout& Layout() const;
  const RichEditPieces& Pieces() const;
  // Where the caret is drawn, in the viewport: Qt's own cursorRect does not find a caret in a
  // piece of the page's last row.
  QRect CaretRect() const;

protected:
  // While the page holds long lines in pieces, the rows are painted here, the keys that move the
  // caret move it over the rows and the mouse finds its place on them: Qt's own ways see the
  // pieces as hidden lines and would skip them.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Text dragged over a page with pieces is dropped where the rows say; a drop that makes a line
  // long keeps it in pieces, in the drop's undo step.
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

private:
  // Puts the text of the clipboard's or a drag's data in at the cursor: plain text, else RTF.
  void InsertMimeData(QTextCursor& cursor, const QMimeData* source);
  // A key that moves the caret over the rows of a page with pieces; false for any other key.
  bool MoveOverRows(QKeyEvent* event);
  // Before an edit key: a caret between two pieces is put on the side the key deletes from, so
  // the key deletes a character and not the soft break.
  void PrepareDeletion(QKeyEvent* event);
  // The document position at a point of the viewport.
  int PositionAt(QPointF point) const;
  // The rows of the view: the first, each one's height, and where one lies in the viewport (none
  // when it is out of view).
  QTextBlock FirstRowInView() const;
  qreal RowHeight(const QTextBlock& rowStart) const;
  std::optional<QRect> RowInView(const QTextBlock& rowStart) const;
  // The document position at x (the page's own, from the start of its text) on a row.
  int PositionOnRow(const QTextBlock& row, qreal x) const;
  // Where on its row the caret lies, in the page's own x.
  qreal CaretX() const;
  // Makes the caret's row visible, when it lies in a piece Qt does not scroll to, and the caret
  // itself on it.
  void ShowCaretRow();
  void PaintRows(const QRect& exposed);
  void PaintBlock(QPainter& painter, const QTextBlock& block, QPointF at, const QRect& exposed,
                  const QAbstractTextDocumentLayout::PaintContext& context);

  bool m_mouseSelecting = false;
  // The x that Up and Down keep to while they follow each other.
  std::optional<qreal> m_rowX;
  // Where a drag over a page with pieces would put its text, shown as a caret.
  std::optional<int> m_dropAt;
};

// The clipboard formats a rich edit can paste: plain text, or RTF (never HTML).
bool MimeDataHasPastableText(const QMimeData* data);
