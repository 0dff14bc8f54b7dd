// RichEditWidget: the Qt editing widget behind TRichEdit.
#include "ui/RichEditWidget.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "ui/RichEditContent.h"
#include "ui/RichEditLayout.h"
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
  page->setDocumentLayout(new RichEditLayout(page));
  setDocument(page);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The rich edit control's default stops, which the colouring's RTF header states too: every
  // 720 twips, half an inch.
  setTabStopDistance(logicalDpiX() / 2.0);
}

void RichEditWidget::keyPressEvent(QKeyEvent* event) {
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !isReadOnly()) {
    // Qt makes Shift+Enter a line separator inside the paragraph; here every break is a line.
    // A break at the start of a line pushes the line down as it was: the break takes the
    // format the line started with, not that of the line's first character.
    QTextCursor cursor = textCursor();
    bool lineStart = !cursor.hasSelection() && cursor.atBlockStart() && !cursor.atBlockEnd();
    cursor.insertBlock(cursor.blockFormat(), lineStart ? cursor.block().charFormat() : cursor.charFormat());
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

bool RichEditWidget::canInsertFromMimeData(const QMimeData* source) const { return MimeDataHasPastableText(source); }

void RichEditWidget::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source) return;
  QTextCursor cursor = textCursor();
  if (source->hasText()) {
    QString text = source->text();
    text.replace("\r\n", "\n").replace('\r', '\n').replace(QChar::LineSeparator, '\n');
    cursor.insertText(text);
  } else if (QByteArray rtf = RtfOf(source); !rtf.isEmpty()) {
    try {
      QTextDocument pasted;
      LoadRtfDocument(pasted, RtfReader::Read(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size()))));
      cursor.insertFragment(QTextDocumentFragment(&pasted));
    } catch (const std::exception&) {
      return;  // unreadable RTF on the clipboard pastes nothing
    }
  }
  setTextCursor(cursor);
  ensureCursorVisible();
}

QMimeData* RichEditWidget::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  QString text = textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, '\n');
  data->setText(text);
  return data;
}
