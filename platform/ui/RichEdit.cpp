// TRichEdit: the class library's rich edit over a QPlainTextEdit.
#include "ui/RichEdit.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPagedPaintDevice>
#include <QScrollBar>
#include <QTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "rtl/ScopeExit.h"
#include "ui/EventDispatch.h"
#include "ui/RichEditFormatCarrying.h"
#include "ui/RichEditLayout.h"
#include "ui/RichEditLines.h"
#include "ui/RichEditPieces.h"
#include "ui/RichEditWidget.h"
#include "richtext/RichEditWordBreak.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

namespace {

QString NormalisedLineBreaks(const AnsiString& bytes) {
  QString text = ToQString(bytes);
  text.replace("\r\n", "\n").replace('\r', '\n');
  return text;
}

// Keys that change the text without typing it.
bool IsEditKey(const QKeyEvent* key) {
  for (QKeySequence::StandardKey edit :
       {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
    if (key->matches(edit)) return true;
  return false;
}

bool IsDeletionKey(const QKeyEvent* key) { return key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete; }

bool IsTypingKey(const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: return true;
    default: return !key->text().isEmpty() && key->text().at(0).isPrint();
  }
}

}  // namespace

TRichEdit::TRichEdit(TComponent* AOwner)
    : TWinControl(AOwner, new RichEditWidget),
      m_editor(static_cast<RichEditWidget*>(Widget())),
      m_lines(std::make_unique<TRichEditLines>(*this)) {
  HookWidget(m_editor->viewport());
  QObject::connect(m_editor->document(), &QTextDocument::contentsChange, &m_connections, [this](int from, int, int) {
    ForgetScanFrom(TextPosition(from));
    if (m_keepEndInView) ScrollToEndSoon();
    TextChanged();
  });
  QObject::connect(m_editor, &QPlainTextEdit::selectionChanged, &m_connections,
                   [this] { Notify(OnSelectionChange, m_selectionPending); });
  QObject::connect(m_editor, &QPlainTextEdit::cursorPositionChanged, &m_connections, [this] {
    m_selectionTyping.reset();
    if (!m_inUserChange) m_typingRun.reset();
    Notify(OnSelectionChange, m_selectionPending);
  });
}

TRichEdit::~TRichEdit() { BeginDestroy(); }

QTextDocument* TRichEdit::Document() const { return m_editor->document(); }

QWidget* TRichEdit::MouseWidget() const { return m_editor->viewport(); }

int TRichEdit::Clamp(int position) const { return std::clamp(position, 0, GetTextLen()); }

const RichEditPieces& TRichEdit::Pieces() const { return m_editor->Pieces(); }

int TRichEdit::DocumentPosition(int position, bool startOfPiece) const {
  return Pieces().ToDocument(Clamp(position),
                             startOfPiece ? RichEditPieces::Side::StartOfPiece : RichEditPieces::Side::EndOfPiece);
}

int TRichEdit::TextPosition(int documentPosition) const { return Pieces().ToText(documentPosition); }

bool TRichEdit::SplitLongLines(int from, int to) { return rich_edit_pieces::SplitLongLines(*Document(), from, to); }

void TRichEdit::KeepLinesShort(int start, int end) {
  if (SplitLongLines(DocumentPosition(start, true), DocumentPosition(end))) FollowChangesSoFar();
}

void TRichEdit::TextChanged() {
  if (m_loading) return;
  m_modified = true;
  Notify(OnChange, m_changePending);
}

// Once the changes of this turn are laid out (a load puts the caret back at the top at its end).
// The end in view is the last line that holds text: a capture ends with a line break, and in a
// pane a line or two high the empty line after it would otherwise be all that shows.
void TRichEdit::ScrollToEndSoon() {
  if (m_scrollToEndPending) return;
  m_scrollToEndPending = true;
  QTimer::singleShot(0, &m_connections, [this] {
    m_scrollToEndPending = false;
    int emptyLinesAtTheEnd = 0;
    for (QTextBlock block = Document()->lastBlock();
         block.isValid() && block.previous().isValid() && block.length() <= 1; block = block.previous())
      ++emptyLinesAtTheEnd;
    QScrollBar* bar = m_editor->verticalScrollBar();
    bar->setValue(std::max(bar->minimum(), bar->maximum() - emptyLinesAtTheEnd));
  });
}

void TRichEdit::Notify(const TNotifyEvent& handler, bool& pending) {
  if (m_loading || Destroying()) return;
  if (m_updateDepth > 0) {
    pending = true;
    return;
  }
  if (handler) CallHandler([&] { handler(this); });
}

// --- text and selection ---

int TRichEdit::GetTextLen() const { return Document()->characterCount() - 1 - Pieces().Count(); }

AnsiString TRichEdit::GetTextRange(int start, int end) const {
  start = Clamp(start);
  end = Clamp(end);
  if (start >= end) return {};
  QTextCursor cursor(Document());
  const int from = DocumentPosition(start, true);
  cursor.setPosition(from);
  cursor.setPosition(DocumentPosition(end), QTextCursor::KeepAnchor);
  QString text = cursor.selectedText();
  // The breaks between the pieces of a long line are no characters of the text.
  const std::vector<int> softBreaks = Pieces().Between(from, cursor.position());
  for (auto soft = softBreaks.rbegin(); soft != softBreaks.rend(); ++soft) text.remove(*soft - from, 1);
  text.replace(QChar::ParagraphSeparator, '\n');
  return EncodeText(text, m_page.Encoding);
}

AnsiString TRichEdit::Text() const { return GetTextRange(0, GetTextLen()); }

AnsiString TRichEdit::SelText() const { return GetTextRange(GetSelStart(), GetSelStart() + GetSelLength()); }

int TRichEdit::GetSelStart() const { return TextPosition(m_editor->textCursor().selectionStart()); }

int TRichEdit::GetSelLength() const {
  QTextCursor cursor = m_editor->textCursor();
  return TextPosition(cursor.selectionEnd()) - TextPosition(cursor.selectionStart());
}

void TRichEdit::SetSelStart(int position) { SetSelection(position, position); }

void TRichEdit::SetSelLength(int length) {
  int start = GetSelStart();
  SetSelection(start, start + std::max(0, length));
}

void TRichEdit::SetSelection(int start, int end) {
  QTextCursor cursor = m_editor->textCursor();
  // A selection holds no soft break at either end; a caret between two pieces ends the first.
  cursor.setPosition(DocumentPosition(start, start < end));
  cursor.setPosition(DocumentPosition(end, end < start), QTextCursor::KeepAnchor);
  m_editor->PlaceCaret(cursor);
}

void TRichEdit::SetSelText(const AnsiString& text) {
  QTextCursor cursor = m_editor->textCursor();
  QTextCharFormat format = cursor.charFormat();
  if (m_selectionTyping) format = WithAttributes(format, *m_selectionTyping);
  // A step of its own: Qt would merge a lone insertion into the typing before it.
  cursor.beginEditBlock();
  const int from = cursor.selectionStart();
  rich_edit_pieces::InsertText(cursor, NormalisedLineBreaks(text), format);
  const int caret = cursor.position();
  const bool split = SplitLongLines(from, caret);
  cursor.endEditBlock();
  m_editor->PlaceCaret(cursor);
  if (split || Pieces().Any()) FollowChangesSoFar();
}

TRichEdit::TEditStep::TEditStep(TRichEdit& edit) : m_edit(edit), m_step(edit.Document()) {
  m_step.setPosition(edit.m_editor->textCursor().selectionStart());
  m_step.beginEditBlock();
  ++m_edit.m_openSteps;
}

TRichEdit::TEditStep::~TEditStep() {
  --m_edit.m_openSteps;
  m_step.endEditBlock();
}

// Inside an edit block the document tells nobody what changed until the block ends, and the
// soft breaks are followed through what it tells: within a step of ours, the step is ended and
// taken up again, so whatever asks next finds the lines and their pieces where they now lie.
void TRichEdit::FollowChangesSoFar() {
  if (m_openSteps == 0) return;
  QTextCursor step(Document());
  for (int i = 0; i < m_openSteps; ++i) step.endEditBlock();
  for (int i = 0; i < m_openSteps; ++i) step.joinPreviousEditBlock();
}

int TRichEdit::FindWordBreak(TWordBreak code, int position) const {
  const QTextDocument* document = Document();
  return FindWordBreakIn(code, position, GetTextLen(), [this, document](int i) {
    return CharClassOf(document->characterAt(DocumentPosition(i, true)).unicode());
  });
}

int TRichEdit::LineFromChar(int position) const {
  return Pieces().LineOf(Document()->findBlock(DocumentPosition(position, true)));
}

int TRichEdit::LineIndex(int line) const {
  QTextBlock block = Pieces().FirstPiece(line);
  return block.isValid() ? TextPosition(block.position()) : -1;
}

int TRichEdit::LineLength(int position) const {
  const QTextBlock block = Document()->findBlock(DocumentPosition(position, true));
  const QTextBlock last = Pieces().LastPiece(block);
  return TextPosition(last.position() + last.length() - 1) - TextPosition(Pieces().LineStart(block).position());
}

int TRichEdit::LineCount() const { return Pieces().LineCount(); }

QString TRichEdit::LineString(int line) const {
  const QTextBlock first = Pieces().FirstPiece(line);
  if (!first.isValid()) return {};
  QString text = first.text();
  for (QTextBlock piece = first.next(); rich_edit_pieces::ContinuesLine(piece); piece = piece.next())
    text += piece.text();
  return text;
}

AnsiString TRichEdit::GetLineText(int line) const { return EncodeText(LineString(line), m_page.Encoding); }

int TRichEdit::FindCharacter(char c, int from, int to) const {
  from = Clamp(from);
  to = Clamp(to);
  if (from >= to) return -1;
  const QChar wanted(static_cast<char16_t>(static_cast<unsigned char>(c)));
  if (!m_characterScan || m_characterScan->Character != wanted || m_characterScan->From != from)
    m_characterScan = CharacterScan{wanted, from, from, -1};
  CharacterScan& scan = *m_characterScan;
  if (scan.Found < 0 && scan.ScannedTo < to) {
    scan.Found = ScanForCharacter(wanted, scan.ScannedTo, to);
    scan.ScannedTo = scan.Found >= 0 ? scan.Found + 1 : to;
  }
  return scan.Found >= 0 && scan.Found < to ? scan.Found : -1;
}

// Piece by piece: a line of megabytes is never copied whole.
int TRichEdit::ScanForCharacter(QChar c, int from, int to) const {
  const int documentFrom = DocumentPosition(from, true);
  const int documentTo = DocumentPosition(to);
  for (QTextBlock block = Document()->findBlock(documentFrom); block.isValid() && block.position() < documentTo;
       block = block.next()) {
    const QString text = block.text();
    const qsizetype start = std::max(0, documentFrom - block.position());
    const qsizetype end = std::min<qsizetype>(text.size(), documentTo - block.position());
    if (start >= end) continue;
    const qsizetype at = QStringView(text).mid(start, end - start).indexOf(c);
    if (at >= 0) return TextPosition(block.position() + static_cast<int>(start + at));
  }
  return -1;
}

void TRichEdit::ForgetScanFrom(int position) {
  if (!m_characterScan) return;
  CharacterScan& scan = *m_characterScan;
  if (position < scan.From) {
    m_characterScan.reset();
  } else if (position < scan.ScannedTo) {
    scan.ScannedTo = position;
    if (scan.Found >= position) scan.Found = -1;
  }
}

// The lines' texts are cut from the page's text taken once, and their positions added up: a
// line's own text and position are each looked up in the document's tree.
void TRichEdit::ForEachLine(int first,
                            const std::function<void(int start, int length, const AnsiString& text)>& visit) const {
  QTextBlock block = Pieces().FirstPiece(std::max(first, 0));
  if (!block.isValid()) return;
  const QString page = Document()->toRawText();
  AnsiString text;
  QString pieced;
  for (int start = TextPosition(block.position()); block.isValid(); block = block.next()) {
    int length = block.length() - 1;
    QStringView line = QStringView(page).mid(block.position(), length);
    if (rich_edit_pieces::ContinuesLine(block.next())) {
      // A long line's pieces, joined.
      pieced = line.toString();
      for (block = block.next(); rich_edit_pieces::ContinuesLine(block.next()); block = block.next())
        pieced += QStringView(page).mid(block.position(), block.length() - 1);
      pieced += QStringView(page).mid(block.position(), block.length() - 1);
      line = pieced;
      length = static_cast<int>(pieced.size());
    }
    EncodeLineInto(line, text);
    visit(start, length, text);
    start += length + 1;
  }
}

// ASCII is the same bytes in every encoding the page can have.
void TRichEdit::EncodeLineInto(QStringView line, AnsiString& text) const {
  text.resize(static_cast<size_t>(line.size()));
  for (qsizetype i = 0; i < line.size(); ++i) {
    char16_t c = line[i].unicode();
    if (c >= 0x80) {
      text = EncodeText(line.toString(), m_page.Encoding);
      return;
    }
    text[static_cast<size_t>(i)] = static_cast<char>(c);
  }
}

// --- formats ---

int TRichEdit::KnownFormatOf(const TFormatRun& run) {
  const TTextAttributes attributes = run.TakesColouringOff ? TTextAttributes{} : run.Attributes;
  auto known = std::find_if(m_formats.begin(), m_formats.end(), [&](const KnownFormat& f) {
    return f.Attributes == attributes && f.TakesColouringOff == run.TakesColouringOff;
  });
  if (known == m_formats.end()) {
    KnownFormat made{attributes, run.TakesColouringOff, FormatOf(attributes), nullptr};
    if (run.TakesColouringOff)
      made.Change = [](const QTextCharFormat& stored) { return WithoutColouring(stored); };
    else
      made.Change = [attributes](const QTextCharFormat& stored) { return WithAttributes(stored, attributes); };
    known = m_formats.insert(m_formats.end(), std::move(made));
  }
  return static_cast<int>(known - m_formats.begin());
}

void TRichEdit::FormatRange(int start, int end, TTextAttributes attributes) {
  FormatRanges({{start, end, attributes}});
}

void TRichEdit::TakeColouringOff(int start, int end) { FormatRanges({{start, end, {}, true}}); }

// Only the stretches whose characters a run changes are changed: giving characters a format
// they have changes nothing anyone sees, but costs a fragment split and an undo record each.
void TRichEdit::FormatRanges(const std::vector<TFormatRun>& runs) {
  QTextCursor cursor(Document());
  RichEditFormatCarrying carrying(*Document());
  const int length = GetTextLen();
  bool asked = false;
  bool changed = false;
  for (const TFormatRun& run : runs) {
    int start = std::clamp(run.Start, 0, length);
    int end = std::clamp(run.End, 0, length);
    if (start >= end) continue;
    start = DocumentPosition(start, true);
    end = DocumentPosition(end);
    asked = true;
    const int id = KnownFormatOf(run);
    const KnownFormat& known = m_formats[id];
    for (const auto& [from, to, stored] : carrying.StretchesChanged(start, end, id, known.Change)) {
      cursor.setPosition(from);
      cursor.setPosition(to, QTextCursor::KeepAnchor);
      // Setting the format the change makes spares Qt a merge of its own.
      if (stored >= 0) {
        cursor.setCharFormat(carrying.Changed(stored, id, known.Change));
      } else if (!known.TakesColouringOff && !known.Attributes.Colouring) {
        cursor.mergeCharFormat(known.Format);
      } else {
        continue;  // a line break, which carries no colouring
      }
      changed = true;
    }
  }
  // A format change counts as a change of the page even when every character already had it.
  if (asked && !changed) TextChanged();
}

std::vector<RichEditText::TFormatRun> TRichEdit::ColouringRuns(int start, int end) const {
  std::vector<TFormatRun> runs;
  start = Clamp(start);
  end = Clamp(end);
  const int documentStart = DocumentPosition(start, true), documentEnd = DocumentPosition(end);
  for (QTextBlock block = Document()->findBlock(documentStart); block.isValid() && block.position() < documentEnd;
       block = block.next()) {
    // Within a piece the text's positions are the document's, less the soft breaks before it.
    const int shift = block.position() - TextPosition(block.position());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int from = std::max(fragment.position() - shift, start);
      const int to = std::min(fragment.position() + fragment.length() - shift, end);
      if (from >= to) continue;
      const TTextAttributes attributes = AttributesOf(fragment.charFormat());
      if (!attributes.Colouring) continue;
      if (!runs.empty() && runs.back().End == from && runs.back().Attributes == attributes)
        runs.back().End = to;
      else
        runs.push_back({from, to, attributes});
    }
  }
  return runs;
}

TTextAttributes TRichEdit::AttributesAt(int position) const {
  QTextCursor cursor(Document());
  cursor.setPosition(std::min(DocumentPosition(position, true) + 1, Document()->characterCount() - 1));
  return AttributesOf(cursor.charFormat());
}

TTextAttributes TRichEdit::GetTypingAttributes() const {
  if (m_selectionTyping) return *m_selectionTyping;
  return AttributesOf(m_editor->currentCharFormat());
}

void TRichEdit::SetTypingAttributes(TTextAttributes attributes) {
  if (m_editor->textCursor().hasSelection()) {
    // With a selection the next insertion replaces it; the selected text keeps its format.
    m_selectionTyping = attributes;
    return;
  }
  m_editor->setCurrentCharFormat(WithAttributes(m_editor->currentCharFormat(), attributes));
}

void TRichEdit::BeginUpdate() {
  if (m_updateDepth++ > 0) return;
  m_editor->viewport()->setUpdatesEnabled(false);
  // One edit block for the whole update: the layout catches up once at the end instead of
  // after every change, and the changes make one undo step.
  // The cursor opening an edit block is where undo puts the caret back: the caret's place.
  m_updateBlock.emplace(Document());
  m_updateBlock->setPosition(m_editor->textCursor().selectionStart());
  m_updateBlock->beginEditBlock();
  ++m_openSteps;
}

void TRichEdit::EndUpdate() {
  if (m_updateDepth == 0 || --m_updateDepth > 0) return;
  if (m_updateBlock) {
    m_updateBlock->endEditBlock();
    --m_openSteps;
  }
  m_updateBlock.reset();
  m_editor->viewport()->setUpdatesEnabled(true);
  m_editor->viewport()->update();
  if (std::exchange(m_changePending, false) && OnChange) CallHandler([&] { OnChange(this); });
  if (std::exchange(m_selectionPending, false) && OnSelectionChange) CallHandler([&] { OnSelectionChange(this); });
}

// --- settings ---

bool TRichEdit::ReadOnly() const { return m_editor->isReadOnly(); }
void TRichEdit::SetReadOnly(bool readOnly) { m_editor->setReadOnly(readOnly); }
bool TRichEdit::WordWrap() const { return m_editor->lineWrapMode() != QPlainTextEdit::NoWrap; }

void TRichEdit::SetWordWrap(bool wrap) {
  m_editor->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TRichEdit::SetScrollBars(TScrollStyle style) {
  bool horizontal = style == ssHorizontal || style == ssBoth;
  bool vertical = style == ssVertical || style == ssBoth;
  m_editor->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  m_editor->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TRichEdit::SetWantTabs(bool want) { m_editor->setTabChangesFocus(!want); }

bool TRichEdit::InsertMode() const { return !m_editor->overwriteMode(); }

void TRichEdit::SetDefaultFont(const AnsiString& name, int points) {
  QFont font(ToQString(name), points);
  font.setStyleHint(QFont::TypeWriter);
  // Whole-pixel advances, as the rich edit control draws: text of six 8-pixel characters ends
  // on the half-inch stop, so a tab after it goes on to the next one, instead of ending a
  // pixel short of the stop and leaving the tab a pixel wide.
  font.setHintingPreference(QFont::PreferFullHinting);
  m_editor->setFont(font);
  Document()->setDefaultFont(font);
}

void TRichEdit::SetFormattingRect(int left, int top, int right, int bottom) {
  m_editor->SetMargins(QMargins(std::max(0, left), std::max(0, top), std::max(0, m_editor->width() - right),
                                std::max(0, m_editor->height() - bottom)));
}

// --- edit commands ---

void TRichEdit::SetModified(bool modified) {
  m_modified = modified;
  if (!modified) m_typingRun.reset();
}

bool TRichEdit::CanUndo() const { return Document()->isUndoAvailable(); }
void TRichEdit::Undo() {
  m_typingRun.reset();
  m_editor->undo();
}
void TRichEdit::CutToClipboard() {
  UserChange(TUndoStep::OwnStep, [this] { m_editor->cut(); });
}

void TRichEdit::CopyToClipboard() { m_editor->copy(); }

void TRichEdit::PasteFromClipboard() {
  UserChange(TUndoStep::OwnStep, [this] { m_editor->paste(); });
}

void TRichEdit::ClearSelection() {
  UserChange(TUndoStep::OwnStep, [this] {
    QTextCursor cursor = m_editor->textCursor();
    cursor.removeSelectedText();
    m_editor->PlaceCaret(cursor);
  });
}

void TRichEdit::SelectAll() { m_editor->selectAll(); }

bool TRichEdit::CanPaste() const {
  return !ReadOnly() && MimeDataHasPastableText(QApplication::clipboard()->mimeData());
}

// --- loading and saving ---

template <typename Load>
void TRichEdit::Loading(Load load) {
  m_loading = true;
  ScopeExit done([this] { m_loading = false; });
  m_selectionTyping.reset();
  m_typingRun.reset();
  m_characterScan.reset();
  load();
  m_editor->Layout().PiecesLoaded();
  // The loading cursor's insertions carry the caret along; like a freshly opened file it
  // starts at the top.
  m_editor->PlaceCaret(QTextCursor(Document()));
  m_modified = false;
}

void TRichEdit::LoadBytes(std::string_view bytes) {
  Loading([&] { m_page = LoadPlainBytes(*Document(), bytes); });
}

void TRichEdit::LoadRtf(std::string_view rtf) { LoadRtfDocument(RtfReader::Read(rtf)); }

void TRichEdit::LoadRtfDocument(const RtfDocument& document) {
  Loading([&] { m_page = ::LoadRtfDocument(*Document(), document); });
}

void TRichEdit::AdoptLineBreaks(std::string_view bytes) {
  Loading([&] { ::AdoptLineBreaks(*Document(), bytes, m_page); });
}

AnsiString TRichEdit::SaveBytes() const { return SavePlainBytes(*Document(), m_page); }

bool TRichEdit::BytesKeepText() const { return PlainBytesKeepText(*Document(), m_page); }

AnsiString TRichEdit::SaveRtf() const {
  return RtfWriter::Write(ToRtfDocument(*Document(), 0, Document()->characterCount() - 1));
}

void TRichEdit::Print(const AnsiString& caption, QPagedPaintDevice& device) {
  Document()->setMetaInformation(QTextDocument::DocumentTitle, ToQString(caption));
  if (!Pieces().Any()) {
    m_editor->print(&device);
    return;
  }
  // A long line is printed whole: its pieces are joined in a copy of the page.
  std::unique_ptr<QTextDocument> copy(Document()->clone());
  const std::vector<int> softBreaks = Pieces().Between(0, Document()->characterCount());
  QTextCursor cursor(copy.get());
  for (auto soft = softBreaks.rbegin(); soft != softBreaks.rend(); ++soft) {
    cursor.setPosition(*soft);
    cursor.deleteChar();
  }
  copy->print(&device);
}

// --- keys ---

bool TRichEdit::FilterEvent(QObject* watched, QEvent* event) {
  if (watched != m_editor || event->type() != QEvent::KeyPress) return TWinControl::FilterEvent(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier)
    m_editor->setOverwriteMode(!m_editor->overwriteMode());
  const bool edit = IsEditKey(key);
  if ((!edit && !IsTypingKey(key)) || ReadOnly()) return TWinControl::FilterEvent(watched, event);
  // A selection deleted is a step of its own, as an edit key's change is; a key typed over a
  // selection starts a run.
  const bool deletesSelection = IsDeletionKey(key) && m_editor->textCursor().hasSelection();
  // What the key-press handler formats and what the key then types make one undo step.
  bool handled = false;
  UserChange(edit || deletesSelection ? TUndoStep::OwnStep : TUndoStep::JoinsTypingRun, [&] {
    handled = TWinControl::FilterEvent(watched, event);
    if (!handled && !Destroying()) {
      m_editor->ProcessKey(key);
      handled = true;
    }
  });
  return handled;
}

// A key typed where the last one left the caret, on the line the run types on, joins that key's
// step, as editors collect a run of typing into one undo action; a Return ends the run, as the
// caret it leaves stands on the next line.
bool TRichEdit::ContinuesTypingRun() const {
  return m_typingRun && m_typingRun->UndoSteps > 0 && !m_editor->textCursor().hasSelection() &&
         GetSelStart() == m_typingRun->Caret && LineFromChar(GetSelStart()) == m_typingRun->Line &&
         Document()->availableUndoSteps() == m_typingRun->UndoSteps;
}

template <typename Change>
void TRichEdit::UserChange(TUndoStep step, Change change) {
  // The cursor opening the step is where undo puts the caret back: the caret's place.
  QTextCursor undoStep(Document());
  undoStep.setPosition(m_editor->textCursor().selectionStart());
  const bool typing = step == TUndoStep::JoinsTypingRun;
  const bool joins = typing && ContinuesTypingRun();
  const int line = joins ? m_typingRun->Line : LineFromChar(GetSelStart());
  if (joins)
    undoStep.joinPreviousEditBlock();
  else
    undoStep.beginEditBlock();
  ++m_openSteps;
  ScopeExit done([this, &undoStep, typing, line] {
    --m_openSteps;
    undoStep.endEditBlock();
    m_inUserChange = false;
    m_typingRun.reset();
    if (typing) m_typingRun = TypingRun{GetSelStart(), Document()->availableUndoSteps(), line};
  });
  m_inUserChange = true;
  const int start = GetSelStart(), length = GetSelLength(), textLength = GetTextLen();
  auto isLineStart = [this](int position) { return LineIndex(LineFromChar(position)) == position; };
  const bool endsBeforeLine = isLineStart(start + length);
  change();
  if (Destroying()) return;
  if (Pieces().Any()) FollowChangesSoFar();
  // A change moves the caret or the end of the text.
  const int caret = GetSelStart();
  if (caret == start && GetSelLength() == length && GetTextLen() == textLength) return;
  const int from = std::min(start, caret);
  int to = std::max(start, caret + GetSelLength());
  // Text ending in a line break put before a line leaves that line as it was.
  if (endsBeforeLine && to > from && isLineStart(to)) --to;
  if (OnEdited) {
    const TTextEdit edit{typing ? TTextEdit::TKind::TypedKeys : TTextEdit::TKind::WholeText, {{from, to}}};
    CallHandler([&] { OnEdited(this, edit); });
  }
  // A line the change made long is put in pieces, in the same undo step.
  if (!Destroying()) {
    const QTextCursor caretNow = m_editor->textCursor();
    SplitLongLines(DocumentPosition(from), caretNow.selectionEnd());
  }
}
