// RichEditSearch: find and replace in a rich edit.
#include "ui/RichEditSearch.h"

#include <QTextCursor>
#include <QTextDocument>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"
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

// A replacement is an edit as the user's keys are: the page recolours what it changed.
void ReportEdited(TRichEdit& edit, const std::vector<TTextRange>& replaced) {
  if (edit.OnEdited) CallHandler([&] { edit.OnEdited(&edit, {TTextEdit::TKind::WholeText, replaced}); });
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
  // The colouring is part of the replacement's undo step.
  QTextCursor step(edit.Document());
  step.beginEditBlock();
  const int start = selection.selectionStart();
  edit.SetSelText(replacement);
  ReportEdited(edit, {{start, edit.GetSelStart()}});
  step.endEditBlock();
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
  // Each changed line is recoloured once, with all its replacements, when the search has left
  // it: colouring moves no text, and the replacements after it leave its positions as they are.
  int editedBlock = -1;
  std::vector<TTextRange> replaced;
  for (QTextCursor hit = document->find(wanted, 0, flags); !hit.isNull(); hit = document->find(wanted, hit, flags)) {
    const int start = hit.selectionStart();
    hit.insertText(with, hit.charFormat());
    ++count;
    if (hit.blockNumber() != editedBlock) {
      if (editedBlock >= 0) ReportEdited(edit, replaced);
      editedBlock = hit.blockNumber();
      replaced.clear();
    }
    replaced.push_back({start, hit.position()});
  }
  if (editedBlock >= 0) ReportEdited(edit, replaced);
  step.endEditBlock();
  return count;
}
