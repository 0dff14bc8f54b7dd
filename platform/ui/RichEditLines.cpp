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

namespace {

QTextCursor CursorAt(QTextDocument* document, int position) {
  QTextCursor cursor(document);
  cursor.setPosition(position);
  return cursor;
}

}  // namespace

int TRichEditLines::Count() const {
  const QTextDocument* document = m_edit.Document();
  int blocks = document->blockCount();
  return document->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

AnsiString TRichEditLines::Strings(int index) const {
  if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
  return EncodeText(m_edit.Document()->findBlockByNumber(index).text(), m_edit.PageBytes().Encoding);
}

void TRichEditLines::Insert(int index, const AnsiString& line) {
  int count = Count();
  if (index < 0 || index > count) throw EListError(Format("List index out of bounds (%d)", index));
  QTextDocument* document = m_edit.Document();
  QString text = ToQString(line);
  text.replace("\r\n", "\n").replace('\r', '\n');
  QTextCursor cursor;
  if (index < count) {
    cursor = CursorAt(document, document->findBlockByNumber(index).position());
  } else {
    cursor = CursorAt(document, m_edit.GetTextLen());
    if (document->lastBlock().length() > 1) cursor.insertBlock();
  }
  // Plain text: the line takes no format from its neighbours.
  cursor.insertText(text, QTextCharFormat());
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void TRichEditLines::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
  QTextDocument* document = m_edit.Document();
  QTextBlock block = document->findBlockByNumber(index);
  QTextCursor cursor(document);
  if (block.next().isValid()) {
    cursor.setPosition(block.position());
    cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
  } else {
    cursor.setPosition(std::max(0, block.position() - 1));
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
}

void TRichEditLines::Clear() { m_edit.LoadBytes({}); }

AnsiString TRichEditLines::Text() const {
  AnsiString text;
  for (int i = 0, n = Count(); i < n; ++i) text += Strings(i) + "\r\n";
  return text;
}

void TRichEditLines::SetText(const AnsiString& text) { m_edit.LoadBytes(text); }

void TRichEditLines::LoadFromFile(const AnsiString& fileName) { LoadFromStream(LoadWholeFile(fileName)); }

void TRichEditLines::LoadFromStream(std::string_view content) {
  if (content.starts_with("{\\rtf"))
    m_edit.LoadRtf(content);
  else
    m_edit.LoadBytes(content);
}

void TRichEditLines::SaveToFile(const AnsiString& fileName, LetterCase letters) const {
  const Result<void> written =
      ReplaceWholeFile(fileName, m_edit.PlainText() ? m_edit.SaveBytes() : m_edit.SaveRtf(), letters);
  if (!written) throw EWriteError(UnableToWriteText(fileName, written.error()));
}

void TRichEditLines::BeginUpdate() { m_edit.BeginUpdate(); }
void TRichEditLines::EndUpdate() { m_edit.EndUpdate(); }
