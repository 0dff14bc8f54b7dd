// RichEditSearch: find and replace in a rich edit.
#include "ui/RichEditSearch.h"

#include <QTextCursor>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <vector>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"
#include "ui/RichEdit.h"
#include "ui/RichEditPieces.h"
#include "ui/RichEditWidget.h"

namespace {

QTextDocument::FindFlags FlagsOf(const TSearchRequest& request) {
  QTextDocument::FindFlags flags;
  if (!request.Down) flags |= QTextDocument::FindBackward;
  if (request.MatchCase) flags |= QTextDocument::FindCaseSensitively;
  if (request.WholeWord) flags |= QTextDocument::FindWholeWords;
  return flags;
}

bool SelectionMatches(const TRichEdit& edit, const TSearchRequest& request) {
  if (edit.GetSelLength() == 0) return false;
  const int start = edit.GetSelStart();
  const int line = edit.LineFromChar(start);
  const QString selected = edit.LineFromChar(start + edit.GetSelLength()) == line
                               ? edit.LineString(line).mid(start - edit.LineIndex(line), edit.GetSelLength())
                               : QString();
  QString wanted = ToQString(request.Text);
  return !selected.isEmpty() &&
         selected.compare(wanted, request.MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

// A replacement is an edit as the user's keys are: the page recolours what it changed.
void ReportEdited(TRichEdit& edit, const std::vector<TTextRange>& replaced) {
  if (edit.OnEdited) CallHandler([&] { edit.OnEdited(&edit, {TTextEdit::TKind::WholeText, replaced}); });
}

// A page that keeps long lines in pieces is searched line by line as the rich edit gives its
// lines, so a match may run over the break between two pieces; the search itself is the
// document's: the same matches, the same whole-word rule.
struct Match {
  int Start, End;
};

bool IsWholeWord(const QString& text, qsizetype at, qsizetype length) {
  // Word boundaries are a matter of the characters near them: a window around the match is
  // enough, and a line of megabytes is not looked at whole for every match.
  constexpr qsizetype kContext = 64;
  const qsizetype from = std::max<qsizetype>(0, at - kContext);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.mid(from, at - from + length + kContext));
  finder.setPosition(at - from);
  if (!finder.isAtBoundary()) return false;
  finder.setPosition(at - from + length);
  return finder.isAtBoundary();
}

std::optional<Match> FindInLines(const TRichEdit& edit, const QString& wanted, int from,
                                 const TSearchRequest& request) {
  const Qt::CaseSensitivity sensitivity = request.MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int length = static_cast<int>(wanted.size());
  // Searching up, the character at the position is not part of the search.
  const int position = request.Down ? from : from - 1;
  if (position < 0) return std::nullopt;
  int line = edit.LineFromChar(position);
  int offset = position - edit.LineIndex(line);
  bool first = true;
  for (; line >= 0 && line < edit.LineCount(); line += request.Down ? 1 : -1) {
    QString text = edit.LineString(line);
    text.replace(QChar::Nbsp, u' ');
    if (!first) offset = request.Down ? 0 : static_cast<int>(text.size()) - 1;
    if (first && !request.Down && offset == text.size()) --offset;
    first = false;
    while (offset >= 0 && offset <= text.size()) {
      const qsizetype at =
          request.Down ? text.indexOf(wanted, offset, sensitivity) : text.lastIndexOf(wanted, offset, sensitivity);
      if (at < 0) break;
      if (!request.WholeWord || IsWholeWord(text, at, length)) {
        const int start = edit.LineIndex(line) + static_cast<int>(at);
        return Match{start, start + length};
      }
      offset = static_cast<int>(request.Down ? at + 1 : at - 1);
    }
  }
  return std::nullopt;
}

bool FindNextMatchInLines(TRichEdit& edit, const TSearchRequest& request) {
  const QString wanted = ToQString(request.Text);
  int from = request.Down ? edit.GetSelStart() + edit.GetSelLength() : edit.GetSelStart();
  std::optional<Match> hit = FindInLines(edit, wanted, from, request);
  while (!request.Down && hit && hit->End > from) {
    from = hit->Start;
    hit = FindInLines(edit, wanted, from, request);
  }
  if (!hit) return false;
  edit.SetSelection(hit->Start, hit->End);
  return true;
}

// Every match is found first, then replaced from the last to the first, so the places of the
// matches before stay what they were; the lines are recoloured once the page has its new text,
// in the same undo step.
int ReplaceAllMatchesInLines(TRichEdit& edit, const TSearchRequest& request, const AnsiString& replacement) {
  const QString wanted = ToQString(request.Text);
  const QString with = ToQString(replacement);
  // Each line is looked through once: a line of megabytes holds many matches.
  const Qt::CaseSensitivity sensitivity = request.MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  std::vector<Match> matches;
  for (int line = 0; line < edit.LineCount(); ++line) {
    QString text = edit.LineString(line);
    text.replace(QChar::Nbsp, u' ');
    const int lineStart = edit.LineIndex(line);
    for (qsizetype at = text.indexOf(wanted, 0, sensitivity); at >= 0;) {
      if (!request.WholeWord || IsWholeWord(text, at, wanted.size())) {
        const int start = lineStart + static_cast<int>(at);
        matches.push_back({start, start + static_cast<int>(wanted.size())});
        at = text.indexOf(wanted, at + wanted.size(), sensitivity);
      } else {
        at = text.indexOf(wanted, at + 1, sensitivity);
      }
    }
  }
  if (matches.empty()) return 0;
  std::vector<std::pair<int, int>> places;
  for (const Match& m : matches)
    places.emplace_back(edit.DocumentPosition(m.Start, true), edit.DocumentPosition(m.End));
  TRichEdit::TEditStep step(edit);
  for (auto place = places.rbegin(); place != places.rend(); ++place) {
    QTextCursor hit(edit.Document());
    hit.setPosition(place->first);
    hit.setPosition(place->second, QTextCursor::KeepAnchor);
    hit.insertText(with, hit.charFormat());
  }
  edit.FollowChangesSoFar();
  const int grows = static_cast<int>(with.size() - wanted.size());
  int editedLine = -1;
  std::vector<TTextRange> replaced;
  for (size_t i = 0; i < matches.size(); ++i) {
    const int start = matches[i].Start + static_cast<int>(i) * grows;
    const int line = edit.LineFromChar(start);
    if (line != editedLine) {
      if (editedLine >= 0) ReportEdited(edit, replaced);
      editedLine = line;
      replaced.clear();
    }
    replaced.push_back({start, start + static_cast<int>(with.size())});
  }
  ReportEdited(edit, replaced);
  const int grown = static_cast<int>(matches.size()) * grows;
  edit.KeepLinesShort(matches.front().Start, matches.back().End + grown);
  return static_cast<int>(matches.size());
}

}  // namespace

bool FindNextMatch(TRichEdit& edit, const TSearchRequest& request) {
  if (request.Text.empty()) return false;
  if (edit.Editor()->Pieces().Any()) return FindNextMatchInLines(edit, request);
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
  if (request.Text.empty() || !SelectionMatches(edit, request)) return false;
  // The colouring is part of the replacement's undo step.
  TRichEdit::TEditStep step(edit);
  const int start = edit.GetSelStart();
  edit.SetSelText(replacement);
  ReportEdited(edit, {{start, edit.GetSelStart()}});
  return true;
}

int ReplaceAllMatches(TRichEdit& edit, const TSearchRequest& request, const AnsiString& replacement) {
  if (request.Text.empty()) return 0;
  if (edit.Editor()->Pieces().Any()) return ReplaceAllMatchesInLines(edit, request, replacement);
  QTextDocument* document = edit.Document();
  QString wanted = ToQString(request.Text);
  QString with = ToQString(replacement);
  QTextDocument::FindFlags flags = FlagsOf(request) & ~QTextDocument::FindBackward;
  TRichEdit::TEditStep step(edit);
  int count = 0;
  int first = -1, last = -1;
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
    if (first < 0) first = start;
    last = hit.position();
  }
  if (editedBlock >= 0) ReportEdited(edit, replaced);
  // A replacement longer than what it replaced can make a line too long for the layout.
  if (count > 0) edit.KeepLinesShort(first, last);
  return count;
}
