// RichEditPieces: a long line of a rich edit's document kept as several lines of the document,
// its pieces. Qt lays out and shapes a line as a whole, and every change to a line throws its
// layout away: a line of megabytes would cost seconds on every key. So a line longer than
// kLongestLine is held in pieces of about kPieceLength characters; every piece but the first is
// marked, in its line format, as going on with the line before it, and the break between two
// pieces (a soft break) is no character of the text. The document layout shows the pieces of a
// line side by side on one row, and the rich edit counts positions, lines and text without the
// soft breaks, so neither the user nor a caller of the rich edit sees the pieces.
#pragma once

#include <QTextBlock>
#include <QTextBlockFormat>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace rich_edit_pieces {

// A line longer than this many characters is kept in pieces.
constexpr int kLongestLine = 8192;
// A piece holds about this many characters: a key typed into it lays out this much again, and a
// blink of the caret draws this many glyphs. A piece typing makes twice as long is cut again.
constexpr int kPieceLength = 256;

// Whether the block goes on with the line of the block before it.
bool ContinuesLine(const QTextBlock& block);
// The format of a block that starts a line of its own (the mark cleared), and of a piece.
QTextBlockFormat LineStartFormat(QTextBlockFormat format);
QTextBlockFormat PieceFormat(QTextBlockFormat format);

// Splits every line of the document that holds a position from `from` to `to` and is longer
// than kLongestLine into pieces, and every piece there that has grown to twice kPieceLength; the
// line's break (its user state) stays with its last piece. True when it split one.
bool SplitLongLines(QTextDocument& document, int from, int to);
// Inserts text at the cursor, every '\n' a line break of its own (never a soft break, whatever
// line the cursor is in), in format.
void InsertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);

}  // namespace rich_edit_pieces

// The soft breaks of a document, by the positions the document gives them, followed through every
// change of the document.
class RichEditPieces {
public:
  explicit RichEditPieces(const QTextDocument& document) : m_document(document) {}

  // Finds the soft breaks again over the whole document.
  void Rebuild();
  // Follows a change of the document (its contentsChange).
  void Changed(int from, int removed, int added);

  bool Any() const { return !m_breaks.empty(); }
  int Count() const { return static_cast<int>(m_breaks.size()); }
  // How many soft breaks lie before a document position.
  int Before(int position) const;
  // The rich edit's position of a document position (a soft break counts for nothing).
  int ToText(int position) const;
  // The document position of a rich edit's position. A position between two pieces is the end
  // of the first or the start of the second.
  enum class Side { EndOfPiece, StartOfPiece };
  int ToDocument(int position, Side side = Side::EndOfPiece) const;

  // The document positions of the soft breaks from `from` up to `to` (not included).
  std::vector<int> Between(int from, int to) const;

  // Lines as the rich edit counts them.
  int LineCount() const;
  int LineOf(const QTextBlock& block) const;
  QTextBlock FirstPiece(int line) const;
  QTextBlock LastPiece(const QTextBlock& block) const;
  // The first piece of the line holding block.
  QTextBlock LineStart(const QTextBlock& block) const;

private:
  const QTextDocument& m_document;
  std::vector<int> m_breaks;  // the document positions of the soft breaks, in order
};
