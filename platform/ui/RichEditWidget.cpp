// RichEditWidget: the Qt editing widget behind TRichEdit.
#include "ui/RichEditWidget.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "ui/RichEditContent.h"
#include "ui/RichEditLayout.h"
#include "ui/RichEditPieces.h"
#include "rtf/RtfReader.h"

namespace {

const char* const kRtfMimeTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

QByteArray RtfOf(const QMimeData* data) {
  for (const char* type : kRtfMimeTypes)
    if (data->hasFormat(type)) return data->data(type);
  return {};
}

}  // namespace

bool MimeDataHasPastableText(const QMimeData* data) { return data && (data->hasText() || !RtfOf(data).isEmpty()); }

RichEditWidget::RichEditWidget(QWidget* parent) : QPlainTextEdit(parent) {
  auto* page = new QTextDocument(this);
  // No margin of the document's own around the text: the formatting rectangle places the text,
  // and the block that stands for the first row need not be the document's first (Qt keeps the
  // top margin above its first block only). The page starts with nothing to undo.
  page->setDocumentMargin(0);
  page->clearUndoRedoStacks();
  page->setDocumentLayout(new RichEditLayout(page));
  setDocument(page);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The caret's piece stands for its row in Qt's view of the page, which then places the caret,
  // blinks it and scrolls to it as on any line.
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { Layout().CaretIn(textCursor().block()); });
  // A change on a row of pieces moves the pieces after it: the whole row is painted again.
  connect(&Layout(), &QAbstractTextDocumentLayout::updateBlock, this, [this](const QTextBlock& block) {
    if (!Pieces().Any()) return;
    const QTextBlock row = Pieces().LineStart(block);
    if (!rich_edit_pieces::ContinuesLine(row.next())) return;
    if (const std::optional<QRect> place = RowInView(row)) viewport()->update(*place);
  });
  // The rich edit control's default stops, which the colouring's RTF header states too: every
  // 720 twips, half an inch.
  setTabStopDistance(logicalDpiX() / 2.0);
}

void RichEditWidget::PlaceCaret(const QTextCursor& cursor) {
  Layout().CaretIn(cursor.block());
  setTextCursor(cursor);
}

RichEditLayout& RichEditWidget::Layout() const { return *static_cast<RichEditLayout*>(document()->documentLayout()); }

const RichEditPieces& RichEditWidget::Pieces() const { return Layout().Pieces(); }

void RichEditWidget::keyPressEvent(QKeyEvent* event) {
  const bool rows = Pieces().Any();
  if (!(event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) m_rowX.reset();
  if (rows && MoveOverRows(event)) return;
  if (rows && !isReadOnly()) PrepareDeletion(event);
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !isReadOnly()) {
    // Qt makes Shift+Enter a line separator inside the paragraph; here every break is a line.
    // A break at the start of a line pushes the line down as it was: the break takes the
    // format the line started with, not that of the line's first character. The new line is a
    // line of its own even when it is typed into a piece of a long line.
    QTextCursor cursor = textCursor();
    bool lineStart = !cursor.hasSelection() && cursor.atBlockStart() && !cursor.atBlockEnd();
    cursor.insertBlock(rich_edit_pieces::LineStartFormat(cursor.blockFormat()),
                       lineStart ? cursor.block().charFormat() : cursor.charFormat());
    PlaceCaret(cursor);
    ensureCursorVisible();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
  if (rows) ShowCaretRow();
}

namespace {

using rich_edit_pieces::ContinuesLine;

bool IsSoftBreakAt(const QTextCursor& cursor) { return cursor.atBlockEnd() && ContinuesLine(cursor.block().next()); }

bool IsAfterSoftBreak(const QTextCursor& cursor) { return cursor.atBlockStart() && ContinuesLine(cursor.block()); }

// Moves one character, over a soft break as if it were not there.
void MoveCharacter(QTextCursor& cursor, bool forward, QTextCursor::MoveMode mode) {
  const QTextCursor::MoveOperation op = forward ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter;
  if (forward ? IsSoftBreakAt(cursor) : IsAfterSoftBreak(cursor)) cursor.movePosition(op, mode);
  cursor.movePosition(op, mode);
}

// The punctuation Qt's word moves stop at.
bool IsWordSeparator(QChar c) { return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c); }

bool IsWordCharacter(QChar c) { return !c.isSpace() && !IsWordSeparator(c); }

// A place in a row, with the characters next to it read a piece at a time, across the soft
// breaks between the pieces as if they were not there.
class RowPlace {
public:
  explicit RowPlace(const QTextCursor& cursor)
      : m_block(cursor.block()), m_text(m_block.text()), m_index(cursor.positionInBlock()) {}

  // The character after the place, or none at the row's end.
  std::optional<QChar> After() {
    while (m_index >= m_text.size()) {
      const QTextBlock next = m_block.next();
      if (!ContinuesLine(next)) return std::nullopt;
      Enter(next, 0);
    }
    return m_text[m_index];
  }
  // The character before it, or none at the row's start.
  std::optional<QChar> Before() {
    while (m_index == 0) {
      if (!ContinuesLine(m_block)) return std::nullopt;
      const QTextBlock previous = m_block.previous();
      Enter(previous, previous.length() - 1);
    }
    return m_text[m_index - 1];
  }
  template <typename Test>
  bool AfterIs(Test test) {
    const std::optional<QChar> c = After();
    return c && test(*c);
  }
  template <typename Test>
  bool BeforeIs(Test test) {
    const std::optional<QChar> c = Before();
    return c && test(*c);
  }
  // Steps over the character after the place, or before it (one there is).
  void Forward() {
    if (After()) ++m_index;
  }
  void Back() {
    if (Before()) --m_index;
  }
  int Position() const { return m_block.position() + static_cast<int>(m_index); }

private:
  void Enter(const QTextBlock& block, int index) {
    m_block = block;
    m_text = block.text();
    m_index = index;
  }

  QTextBlock m_block;
  QString m_text;
  qsizetype m_index;
};

bool IsSpace(QChar c) { return c.isSpace(); }

// Qt's word moves within a line, over a whole row: past a run of punctuation or of word
// characters, then the blanks after it; back over blanks, then such a run.
void SkipWordForward(RowPlace& place) {
  if (place.AfterIs(IsWordSeparator)) {
    while (place.AfterIs(IsWordSeparator)) place.Forward();
  } else {
    while (place.AfterIs(IsWordCharacter)) place.Forward();
  }
}

int NextWordOnRow(RowPlace place) {
  SkipWordForward(place);
  while (place.AfterIs(IsSpace)) place.Forward();
  return place.Position();
}

int PreviousWordOnRow(RowPlace place) {
  while (place.BeforeIs(IsSpace)) place.Back();
  if (place.BeforeIs(IsWordSeparator)) {
    while (place.BeforeIs(IsWordSeparator)) place.Back();
  } else {
    while (place.BeforeIs(IsWordCharacter)) place.Back();
  }
  return place.Position();
}

// The word a double-click selects, as Qt finds it: from the start of the word the place is in
// or follows to that word's end.
std::pair<int, int> WordAroundOnRow(QTextCursor cursor) {
  RowPlace place(cursor);
  int start = place.Position();
  const bool atRowEnd = !place.After();
  if (place.Before() && !(atRowEnd && place.BeforeIs([](QChar c) { return IsSpace(c) || IsWordSeparator(c); }))) {
    if (!atRowEnd) place.Forward();
    start = PreviousWordOnRow(place);
  }
  cursor.setPosition(start);
  RowPlace end(cursor);
  SkipWordForward(end);
  return {start, end.Position()};
}

// Moves a word as Qt moves it on a line, never stopping at the soft break between two pieces;
// from a row's end or start on to the next or previous line as Qt does.
void MoveWord(QTextCursor& cursor, bool forward, QTextCursor::MoveMode mode) {
  RowPlace place(cursor);
  if (forward ? !place.After() : !place.Before()) {
    cursor.movePosition(forward ? QTextCursor::NextWord : QTextCursor::PreviousWord, mode);
    return;
  }
  cursor.setPosition(forward ? NextWordOnRow(place) : PreviousWordOnRow(place), mode);
}

}  // namespace

bool RichEditWidget::MoveOverRows(QKeyEvent* event) {
  struct Move {
    QKeySequence::StandardKey move, select;
  };
  enum Kind { Left, Right, WordLeft, WordRight, Home, End, Up, Down, PageUp, PageDown, Top, Bottom };
  static const Move kMoves[] = {
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar},
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine},
      {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage},
      {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument},
  };
  int kind = -1;
  QTextCursor::MoveMode mode = QTextCursor::MoveAnchor;
  for (int i = 0; i < static_cast<int>(std::size(kMoves)) && kind < 0; ++i) {
    if (event->matches(kMoves[i].move)) kind = i;
    if (event->matches(kMoves[i].select)) {
      kind = i;
      mode = QTextCursor::KeepAnchor;
    }
  }
  if (kind < 0) return false;
  // Without a caret to move (a read-only pane), the view moves as Qt moves it.
  if (isReadOnly() && !(textInteractionFlags() & Qt::TextSelectableByKeyboard)) return false;
  const RichEditPieces& pieces = Pieces();
  QTextCursor cursor = textCursor();
  const QTextBlock row = pieces.LineStart(cursor.block());
  const int rowsPerPage = std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()) - 1);
  auto rowsAway = [&](int rows) {
    QTextBlock target = row;
    for (int i = 0; i < std::abs(rows); ++i) {
      const QTextBlock next = rows < 0 ? pieces.LineStart(target.previous()) : pieces.LastPiece(target).next();
      if (!next.isValid()) break;
      target = next;
    }
    if (!m_rowX) m_rowX = CaretX();
    cursor.setPosition(PositionOnRow(target, *m_rowX), mode);
  };
  switch (kind) {
    case Left:
    case Right:
      if (cursor.hasSelection() && mode == QTextCursor::MoveAnchor) {
        cursor.setPosition(kind == Left ? cursor.selectionStart() : cursor.selectionEnd());
        break;
      }
      MoveCharacter(cursor, kind == Right, mode);
      break;
    case WordLeft:
    case WordRight: MoveWord(cursor, kind == WordRight, mode); break;
    case Home: cursor.setPosition(row.position(), mode); break;
    case End: {
      const QTextBlock last = pieces.LastPiece(cursor.block());
      cursor.setPosition(last.position() + last.length() - 1, mode);
      break;
    }
    case Up: rowsAway(-1); break;
    case Down: rowsAway(1); break;
    case PageUp:
    case PageDown: {
      const int rows = kind == PageUp ? -rowsPerPage : rowsPerPage;
      rowsAway(rows);
      verticalScrollBar()->setValue(verticalScrollBar()->value() + rows);
      break;
    }
    case Top: cursor.movePosition(QTextCursor::Start, mode); break;
    case Bottom: cursor.movePosition(QTextCursor::End, mode); break;
  }
  if (kind != Up && kind != Down && kind != PageUp && kind != PageDown) m_rowX.reset();
  PlaceCaret(cursor);
  ensureCursorVisible();
  ShowCaretRow();
  event->accept();
  return true;
}

void RichEditWidget::PrepareDeletion(QKeyEvent* event) {
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) return;
  const bool back = event->key() == Qt::Key_Backspace || event->matches(QKeySequence::DeleteStartOfWord);
  const bool forward = event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord);
  if (back && IsAfterSoftBreak(cursor)) {
    cursor.movePosition(QTextCursor::PreviousCharacter);
  } else if (forward && IsSoftBreakAt(cursor)) {
    cursor.movePosition(QTextCursor::NextCharacter);
  } else {
    return;
  }
  PlaceCaret(cursor);
}

QRect RichEditWidget::CaretRect() const {
  const QTextCursor cursor = textCursor();
  const QTextBlock block = cursor.block();
  if (!rich_edit_pieces::ContinuesLine(block)) return cursorRect();
  const QTextBlock shown = Layout().Representative(Pieces().LineStart(block));
  const QRectF rowPlace = blockBoundingGeometry(shown).translated(contentOffset());
  const QRectF place = Layout().blockBoundingRect(block);
  const int inBlock = cursor.position() - block.position();
  const QTextLine line = block.layout()->lineForTextPosition(inBlock);
  if (!line.isValid()) return cursorRect();
  const qreal x = contentOffset().x() + place.x() + line.cursorToX(inBlock);
  return QRect(static_cast<int>(x), static_cast<int>(rowPlace.y() + line.y()), cursorWidth(),
               static_cast<int>(line.height()));
}

qreal RichEditWidget::CaretX() const { return CaretRect().center().x() - contentOffset().x(); }

void RichEditWidget::ShowCaretRow() {
  const QTextBlock block = textCursor().block();
  if (!rich_edit_pieces::ContinuesLine(block)) return;
  QScrollBar* bar = verticalScrollBar();
  const int row = Pieces().LineOf(block);
  const int rows = std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
  if (row < bar->value())
    bar->setValue(row);
  else if (row >= bar->value() + rows)
    bar->setValue(row - rows + 1);
  const QRect caret = CaretRect();
  if (caret.left() < 0 || caret.right() > viewport()->width()) {
    QScrollBar* across = horizontalScrollBar();
    across->setValue(across->value() + caret.center().x() - viewport()->width() / 2);
  }
}

int RichEditWidget::PositionOnRow(const QTextBlock& row, qreal x) const {
  RichEditLayout& layout = Layout();
  const qreal margin = document()->documentMargin();
  const QTextBlock block = layout.PieceAt(row, x - margin);
  const QRectF rect = layout.blockBoundingRect(block);
  QTextLayout* text = block.layout();
  if (text->lineCount() == 0) return block.position();
  return block.position() + text->lineAt(0).xToCursor(x - rect.x());
}

// The rows from the top of the view down, each as high as the block that stands for it.
qreal RichEditWidget::RowHeight(const QTextBlock& rowStart) const {
  return blockBoundingRect(Layout().Representative(rowStart)).height();
}

QTextBlock RichEditWidget::FirstRowInView() const { return Pieces().LineStart(firstVisibleBlock()); }

std::optional<QRect> RichEditWidget::RowInView(const QTextBlock& rowStart) const {
  qreal y = contentOffset().y();
  for (QTextBlock row = FirstRowInView(); row.isValid() && y < viewport()->height();
       row = Pieces().LastPiece(row).next()) {
    const qreal height = RowHeight(row);
    if (row == rowStart)
      return QRect(0, static_cast<int>(std::floor(y)), viewport()->width(), static_cast<int>(std::ceil(height)) + 1);
    y += height;
  }
  return std::nullopt;
}

int RichEditWidget::PositionAt(QPointF point) const {
  const QPointF offset = contentOffset();
  qreal y = offset.y();
  QTextBlock row = FirstRowInView();
  for (QTextBlock next = row; next.isValid();) {
    row = next;
    y += RowHeight(row);
    if (y > point.y()) break;
    next = Pieces().LastPiece(row).next();
  }
  if (!row.isValid()) return 0;
  return PositionOnRow(row, point.x() - offset.x());
}

void RichEditWidget::mousePressEvent(QMouseEvent* event) {
  if (!Pieces().Any() || event->button() != Qt::LeftButton) return QPlainTextEdit::mousePressEvent(event);
  m_rowX.reset();
  QTextCursor cursor = textCursor();
  const int position = PositionAt(event->position());
  cursor.setPosition(position,
                     event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
  PlaceCaret(cursor);
  m_mouseSelecting = true;
  event->accept();
}

void RichEditWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!Pieces().Any() || !m_mouseSelecting) return QPlainTextEdit::mouseMoveEvent(event);
  QTextCursor cursor = textCursor();
  cursor.setPosition(PositionAt(event->position()), QTextCursor::KeepAnchor);
  PlaceCaret(cursor);
  ensureCursorVisible();
  ShowCaretRow();
  event->accept();
}

void RichEditWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!Pieces().Any() || !m_mouseSelecting) return QPlainTextEdit::mouseReleaseEvent(event);
  m_mouseSelecting = false;
  event->accept();
}

void RichEditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!Pieces().Any() || event->button() != Qt::LeftButton) return QPlainTextEdit::mouseDoubleClickEvent(event);
  QTextCursor cursor = textCursor();
  cursor.setPosition(PositionAt(event->position()));
  const auto [start, end] = WordAroundOnRow(cursor);
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  PlaceCaret(cursor);
  event->accept();
}

void RichEditWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (!Pieces().Any()) return QPlainTextEdit::dragMoveEvent(event);
  if (isReadOnly() || !canInsertFromMimeData(event->mimeData())) {
    event->ignore();
    return;
  }
  m_dropAt = PositionAt(event->position());
  viewport()->update();
  event->acceptProposedAction();
}

void RichEditWidget::dragLeaveEvent(QDragLeaveEvent* event) {
  if (m_dropAt) {
    m_dropAt.reset();
    viewport()->update();
  }
  QPlainTextEdit::dragLeaveEvent(event);
}

void RichEditWidget::dropEvent(QDropEvent* event) {
  const bool rows = Pieces().Any();
  m_dropAt.reset();
  if (!rows || isReadOnly() || !canInsertFromMimeData(event->mimeData())) {
    QPlainTextEdit::dropEvent(event);
    // A long line dropped in is kept in pieces, in the drop's own undo step.
    QTextCursor step(document());
    step.joinPreviousEditBlock();
    rich_edit_pieces::SplitLongLines(*document(), 0, textCursor().position());
    step.endEditBlock();
    return;
  }
  // As Qt drops: text dragged from this page moves, unless it is dropped onto itself. The caret
  // is placed once the drop's step has ended, where the page's pieces are known again.
  const int at = PositionAt(event->position());
  QTextCursor selection = textCursor();
  const bool fromHere = event->source() == this || event->source() == viewport();
  const bool moves = fromHere && event->dropAction() == Qt::MoveAction;
  event->acceptProposedAction();
  if (fromHere && selection.hasSelection() && at >= selection.selectionStart() && at <= selection.selectionEnd())
    return;
  QTextCursor insertion(document());
  insertion.setPosition(at);
  insertion.beginEditBlock();
  if (moves) selection.removeSelectedText();
  InsertMimeData(insertion, event->mimeData());
  rich_edit_pieces::SplitLongLines(*document(), 0, insertion.position());
  insertion.endEditBlock();
  PlaceCaret(insertion);
  ensureCursorVisible();
  viewport()->update();
}

void RichEditWidget::paintEvent(QPaintEvent* event) {
  if (!Pieces().Any()) return QPlainTextEdit::paintEvent(event);
  PaintRows(event->rect());
}

// Qt's painting of the page, row by row: a row's pieces are painted where they lie on it, and
// only the pieces the exposed part of the row shows.
void RichEditWidget::PaintRows(const QRect& exposed) {
  QPainter painter(viewport());
  QPointF offset = contentOffset();
  painter.setBrushOrigin(offset);
  painter.setClipRect(exposed);
  QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
  if (m_dropAt) context.cursorPosition = *m_dropAt;
  painter.setPen(context.palette.text().color());
  RichEditLayout& layout = Layout();
  const RichEditPieces& pieces = Pieces();
  const qreal margin = document()->documentMargin();
  for (QTextBlock row = FirstRowInView(); row.isValid();) {
    const qreal height = RowHeight(row);
    const QTextBlock last = pieces.LastPiece(row);
    if (offset.y() + height >= exposed.top() && offset.y() <= exposed.bottom()) {
      // The row's first piece only when it reaches into the exposed part.
      if (last == row || offset.x() + margin + layout.PieceEnd(row) >= exposed.left())
        PaintBlock(painter, row, offset, exposed, context);
      if (last != row) {
        // The first piece that reaches into the exposed part, found by its place on the row.
        QTextBlock first = layout.PieceAt(row, exposed.left() - offset.x() - margin);
        if (first == row) first = row.next();
        for (QTextBlock piece = first; piece.isValid() && piece.blockNumber() <= last.blockNumber();
             piece = piece.next()) {
          const QRectF place = layout.blockBoundingRect(piece);
          if (offset.x() + place.x() > exposed.right()) break;
          PaintBlock(painter, piece, QPointF(offset.x() + place.x(), offset.y()), exposed, context);
        }
      }
    }
    offset.ry() += height;
    if (offset.y() > viewport()->height()) break;
    row = last.next();
  }
}

void RichEditWidget::PaintBlock(QPainter& painter, const QTextBlock& block, QPointF at, const QRect& exposed,
                                const QAbstractTextDocumentLayout::PaintContext& context) {
  QTextLayout* layout = block.layout();
  const int start = block.position();
  const int length = block.length();
  QList<QTextLayout::FormatRange> selections;
  for (const QAbstractTextDocumentLayout::Selection& range : context.selections) {
    const int from = range.cursor.selectionStart() - start;
    const int to = range.cursor.selectionEnd() - start;
    if (from < length && to > 0 && to > from) selections.append({from, to - from, range.format});
  }
  const bool caretShown = !isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard);
  const int caret = context.cursorPosition;
  bool drawCaret = caretShown && caret >= start && caret < start + length;
  if (drawCaret && overwriteMode() && caret != start + length - 1) {
    QTextLayout::FormatRange block{caret - start, 1, {}};
    block.format.setForeground(palette().base());
    block.format.setBackground(palette().text());
    selections.append(block);
    drawCaret = false;
  }
  layout->draw(&painter, at, selections, exposed);
  if (drawCaret) layout->drawCursor(&painter, at, caret - start, cursorWidth());
}

bool RichEditWidget::canInsertFromMimeData(const QMimeData* source) const { return MimeDataHasPastableText(source); }

void RichEditWidget::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source) return;
  QTextCursor cursor = textCursor();
  InsertMimeData(cursor, source);
  PlaceCaret(cursor);
  ensureCursorVisible();
}

void RichEditWidget::InsertMimeData(QTextCursor& cursor, const QMimeData* source) {
  if (source->hasText()) {
    QString text = source->text();
    text.replace("\r\n", "\n").replace('\r', '\n').replace(QChar::LineSeparator, '\n');
    rich_edit_pieces::InsertText(cursor, text, cursor.charFormat());
  } else if (QByteArray rtf = RtfOf(source); !rtf.isEmpty()) {
    try {
      QTextDocument pasted;
      LoadRtfDocument(pasted, RtfReader::Read(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size()))));
      cursor.insertFragment(QTextDocumentFragment(&pasted));
    } catch (const std::exception&) {
      return;  // unreadable RTF on the clipboard pastes nothing
    }
  }
}

QMimeData* RichEditWidget::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  QString text = textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, '\n');
  data->setText(text);
  return data;
}
