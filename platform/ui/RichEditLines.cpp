// TRichEditLines: a rich edit's lines as the class library's string lists show them.
#include "ui/RichEditLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "rtl/Exception.h"
#include "rtl/FileContent.h"
#include "rtl/TStringList.h"
#include "ansitext/AnsiText.h"
#include "ui/RichEdit.h"
#include "ui/RichEditPieces.h"

namespace {

QTextCursor CursorAt(QTextDocument* document, int position) {
  QTextCursor cursor(document);
  cursor.setPosition(position);
  return cursor;
}

}  // namespace

// A last block holding only its end (length 1) and not continuing a long line is the empty line
// after a final line break, so it is not counted: text "a\n" has two blocks and counts as one
// line.
int TRichEditLines::Count() const {
  const QTextDocument* document = m_edit.Document();
  const int lines = m_edit.LineCount();
  const QTextBlock last = document->lastBlock();
  return last.length() <= 1 && !rich_edit_pieces::ContinuesLine(last) ? lines - 1 : lines;
}

AnsiString TRichEditLines::Strings(int index) const {
  if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
  return m_edit.GetLineText(index);
}

// Line breaks in the new line become '\n' (so "x\r\ny" and "x\ry" both give two lines), and the
// text is inserted with no character format.
void TRichEditLines::Insert(int index, const AnsiString& line) {
  int count = Count();
  if (index < 0 || index > count) throw EListError(Format("List index out of bounds (%d)", index));
  QTextDocument* document = m_edit.Document();
  QString text = ToQString(line);
  text.replace("\r\n", "\n").replace('\r', '\n');
  QTextCursor cursor;
  // Index Count() appends: when the last block already holds text, a new block is opened first so
  // the line does not join it.
  if (index < count) {
    cursor = CursorAt(document, m_edit.DocumentPosition(m_edit.LineIndex(index), true));
  } else {
    cursor = CursorAt(document, document->characterCount() - 1);
    if (document->lastBlock().length() > 1) cursor.insertBlock(QTextBlockFormat(), cursor.charFormat());
  }
  // Plain text: the line takes no format from its neighbours.
  const int from = cursor.position();
  rich_edit_pieces::InsertText(cursor, text, QTextCharFormat());
  // The break after the text ends the inserted line; only the inserted span is checked for lines
  // long enough to be split into pieces.
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  rich_edit_pieces::SplitLongLines(*document, from, cursor.position());
}

void TRichEditLines::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
  QTextDocument* document = m_edit.Document();
  // The line goes with all its pieces.
  const QTextBlock first = document->findBlock(m_edit.DocumentPosition(m_edit.LineIndex(index), true));
  QTextBlock last = first;
  while (rich_edit_pieces::ContinuesLine(last.next())) last = last.next();
  QTextCursor cursor(document);
  // A line with a line after it goes with its own line break. The last line instead takes the
  // break before it, so no empty line is left behind; for a first line that is also the last, the
  // selection starts at position 0.
  if (last.next().isValid()) {
    cursor.setPosition(first.position());
    cursor.setPosition(last.next().position(), QTextCursor::KeepAnchor);
  } else {
    cursor.setPosition(std::max(0, first.position() - 1));
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
}

void TRichEditLines::Clear() { m_edit.LoadBytes({}); }

// Every line, the last one included, is followed by "\r\n".
AnsiString TRichEditLines::Text() const {
  AnsiString text;
  for (int i = 0, n = Count(); i < n; ++i) text += Strings(i) + "\r\n";
  return text;
}

void TRichEditLines::SetText(const AnsiString& text) { m_edit.LoadBytes(text); }

void TRichEditLines::LoadFromFile(const AnsiString& fileName) { LoadFromStream(LoadWholeFile(fileName)); }

void TRichEditLines::LoadFromStream(std::string_view content) {
  // Content beginning with "{\rtf" is loaded as RTF; anything else is loaded as plain bytes.
  if (content.starts_with("{\\rtf"))
    m_edit.LoadRtf(content);
  else
    m_edit.LoadBytes(content);
}

void TRichEditLines::SaveToFile(const AnsiString& fileName, LetterCase letters) const {
  // A plain-text edit saves its bytes and any other edit saves RTF; a failed write throws
  // EWriteError.
  const Result<void> written =
      ReplaceWholeFile(fileName, m_edit.PlainText() ? m_edit.SaveBytes() : m_edit.SaveRtf(), letters);
  if (!written) throw EWriteError(UnableToWriteText(fileName, written.error()));
}

void TRichEditLines::BeginUpdate() { m_edit.BeginUpdate(); }
void TRichEditLines::EndUpdate() { m_edit.EndUpdate(); }
