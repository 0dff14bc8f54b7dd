// RichEditSearch: find and replace in a rich edit.
#include "ui/RichEditSearch.h"

#include <QTextCursor>
#include <QTextDocument>

#include "ui/AnsiText.h"
#include "ui/RichEdit.h"
#include "ui/RichEditWidget.h"

namespace {

QTextDocument::FindFlags FlagsOf(const TSearchRequest& request) {
  QTextDocument::FindFlags flags;
  if (!request.Down) flags |= QTextDocument::FindBackward;
  if (request.MatchCase) flags |= QTextDocument::FindCaseSensitively;
  if (request.WholeWord) flags |= QTextDocument::FindWholeWords;
  return flags;
}

bool SelectionMatches(const QTextCursor& selection, const TSearchRequest& request) {
  if (!selection.hasSelection()) return false;
  QString wanted = ToQString(request.Text);
  return selection.selectedText().compare(wanted, request.MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

}  // namespace

bool FindNextMatch(TRichEdit& edit, const TSearchRequest& request) {
  if (request.Text.empty()) return false;
  QTextCursor from = edit.Editor()->textCursor();
  from.setPosition(request.Down ? from.selectionEnd() : from.selectionStart());
  const QString wanted = ToQString(request.Text);
  QTextCursor hit = edit.Document()->find(wanted, from, FlagsOf(request));
  // Searching up, the document also offers a match that starts before the caret and runs past
  // it; only a match that ends by the caret lies above it.
  while (!request.Down && !hit.isNull() && hit.selectionEnd() > from.position()) {
    from.setPosition(hit.selectionStart());
    hit = edit.Document()->find(wanted, from, FlagsOf(request));
  }
  if (hit.isNull()) return false;
  edit.SetSelection(hit.selectionStart(), hit.selectionEnd());
  return true;
}

bool ReplaceSelectedMatch(TRichEdit& edit, const TSearchRequest& request, const AnsiString& replacement) {
  QTextCursor selection = edit.Editor()->textCursor();
  if (request.Text.empty() || !SelectionMatches(selection, request)) return false;
  edit.SetSelText(replacement);
  return true;
}

int ReplaceAllMatches(TRichEdit& edit, const TSearchRequest& request, const AnsiString& replacement) {
  if (request.Text.empty()) return 0;
  QTextDocument* document = edit.Document();
  QString wanted = ToQString(request.Text);
  QString with = ToQString(replacement);
  QTextDocument::FindFlags flags = FlagsOf(request) & ~QTextDocument::FindBackward;
  QTextCursor step(document);
  step.beginEditBlock();
  int count = 0;
  for (QTextCursor hit = document->find(wanted, 0, flags); !hit.isNull(); hit = document->find(wanted, hit, flags)) {
    hit.insertText(with, hit.charFormat());
    ++count;
  }
  step.endEditBlock();
  return count;
}
