// TRichEdit: the class library's rich edit over a QPlainTextEdit: selection, text ranges, word
// breaks, lines, per-character colour and style, typing attributes, the modify flag, undo, the
// clipboard, printing and a Lines view that behaves like the class library's string lists.
#pragma once

#include <QObject>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QWidget>
#include <memory>
#include <optional>

#include "ui/RichEditContent.h"
#include "richtext/RichEditText.h"
#include "ui/TWinControl.h"

class QPagedPaintDevice;
class QTextDocument;
class RichEditPieces;
class RichEditWidget;
class TRichEditLines;

class TRichEdit : public TWinControl, public RichEditText {
public:
  explicit TRichEdit(TComponent* AOwner);
  ~TRichEdit() override;

  RichEditWidget* Editor() const { return m_editor; }
  QTextDocument* Document() const;
  TRichEditLines* Lines() const { return m_lines.get(); }

  // --- RichEditText ---
  int GetTextLen() const override;
  AnsiString GetTextRange(int start, int end) const override;
  int GetSelStart() const override;
  int GetSelLength() const override;
  void SetSelStart(int position) override;
  void SetSelLength(int length) override;
  void SetSelText(const AnsiString& text) override;
  int FindWordBreak(TWordBreak code, int position) const override;
  int LineFromChar(int position) const override;
  int LineIndex(int line) const override;
  int LineLength(int position) const override;
  int LineCount() const override;
  int FindCharacter(char c, int from, int to) const override;
  AnsiString GetLineText(int line) const override;
  void ForEachLine(int first,
                   const std::function<void(int start, int length, const AnsiString& text)>& visit) const override;
  void FormatRange(int start, int end, TTextAttributes attributes) override;
  void TakeColouringOff(int start, int end) override;
  void FormatRanges(const std::vector<TFormatRun>& runs) override;
  std::vector<TFormatRun> ColouringRuns(int start, int end) const override;
  TTextAttributes GetTypingAttributes() const override;
  void SetTypingAttributes(TTextAttributes attributes) override;
  void BeginUpdate() override;
  void EndUpdate() override;

  // The class library's names for the same things.
  int SelStart() const { return GetSelStart(); }
  int SelLength() const { return GetSelLength(); }
  AnsiString SelText() const;
  // Selects from start to end, clamped; the caret ends at end.
  void SetSelection(int start, int end);
  AnsiString Text() const;
  // The attributes of a character (those of the character at position).
  TTextAttributes AttributesAt(int position) const;
  // A line's text as the page shows it.
  QString LineString(int line) const;
  // The document position of a position of the text, and back: a long line is kept in the
  // document in pieces whose breaks are no characters of the text. A position between two pieces
  // is the end of the first, or with startOfPiece the start of the second.
  int DocumentPosition(int position, bool startOfPiece = false) const;
  int TextPosition(int documentPosition) const;

  // Set by every change of text or format, cleared only by SetModified(false) or a load.
  bool Modified() const { return m_modified; }
  // Clearing it marks the page as saved: typing after it starts an undo step of its own, so an
  // Undo never takes back text from before the save.
  void SetModified(bool modified);
  bool PlainText() const { return m_plainText; }
  void SetPlainText(bool plain) { m_plainText = plain; }
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  bool WordWrap() const;
  void SetWordWrap(bool wrap);
  void SetScrollBars(TScrollStyle style);
  void SetHideSelection(bool hide) { m_hideSelection = hide; }
  void SetWantTabs(bool want);
  // The insertion (true) or overwrite (false) mode the Insert key toggles.
  bool InsertMode() const;
  // The font of the text that has no format of its own.
  void SetDefaultFont(const AnsiString& name, int points);
  // The formatting rectangle inside the control, in client pixels.
  void SetFormattingRect(int left, int top, int right, int bottom);
  // For an output pane: after every change of its text, loads included, its last line is
  // scrolled into view.
  void SetKeepEndInView(bool keep) { m_keepEndInView = keep; }

  bool CanUndo() const;
  // Takes back the last step: a run of typing on one line (with the colouring it caused, and
  // the Return that ends it), or one other change (a deletion of a selection, an insertion, a
  // replacement, a paste, a cut) as a whole.
  void Undo();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void ClearSelection();
  void SelectAll();
  bool CanPaste() const;

  // The page's bytes as read (encoding, line breaks) and its content as RTF.
  const TPageBytes& PageBytes() const { return m_page; }
  void LoadBytes(std::string_view bytes);
  void LoadRtf(std::string_view rtf);
  // The same for the document an RTF reader made (or would make) of an RTF text.
  void LoadRtfDocument(const RtfDocument& document);
  // After LoadRtf of a document made from a plain file: that file's line breaks.
  void AdoptLineBreaks(std::string_view bytes);
  AnsiString SaveBytes() const;
  // Whether SaveBytes keeps every character: the page's encoding can hold them all.
  bool BytesKeepText() const;
  // The encoding SaveBytes writes from now on.
  void SetSaveEncoding(TextEncoding encoding) { m_page.Encoding = encoding; }
  AnsiString SaveRtf() const;

  // A step of changes made from code, which undo takes back at once and which puts the caret back
  // where it was when the step began.
  class TEditStep {
  public:
    explicit TEditStep(TRichEdit& edit);
    ~TEditStep();
    TEditStep(const TEditStep&) = delete;
    TEditStep& operator=(const TEditStep&) = delete;

  private:
    TRichEdit& m_edit;
    QTextCursor m_step;
  };
  // Within a step, whatever asks where the lines lie after this finds the changes made so far;
  // the document tells of them only when its step ends.
  void FollowChangesSoFar();
  // After text was put in from code between two positions: the lines it made too long for the
  // layout are kept in pieces, in the same step.
  void KeepLinesShort(int start, int end);

  // Prints the whole text on device (a printer or a PDF writer).
  void Print(const AnsiString& caption, QPagedPaintDevice& device);

  TNotifyEvent OnChange;
  // The selection changed or the caret moved (by a key, a click or code), as the rich edit
  // control's selection-change notice says.
  TNotifyEvent OnSelectionChange;
  // Runs when a typed key, an edit key (paste, cut, deleting a word), an edit command or a
  // Replace (once for each line a Replace All changed) changed the text, inside that change's
  // undo step: what changed lies on the lines from the line of the first range to the line of
  // the last.
  std::function<void(TObject* Sender, const TTextEdit& Edit)> OnEdited;

protected:
  bool FilterEvent(QObject* watched, QEvent* event) override;
  QWidget* MouseWidget() const override;

private:
  int Clamp(int position) const;
  const RichEditPieces& Pieces() const;
  // Keeps the lines from one document position to another short enough for the layout, after a
  // change that may have made them long: the long ones are put in pieces. True when it split one.
  bool SplitLongLines(int from, int to);
  // Whether a key typed now joins the undo step of the keys typed before it.
  bool ContinuesTypingRun() const;
  // Runs a change the user makes as one undo step (a typed key joins the run of typing before
  // it), then OnEdited inside the same step when the text changed.
  enum class TUndoStep { JoinsTypingRun, OwnStep };
  template <typename Change>
  void UserChange(TUndoStep step, Change change);
  // The change of character formats a run makes, made once and kept: its place in m_formats.
  struct KnownFormat {
    TTextAttributes Attributes;
    bool TakesColouringOff;
    QTextCharFormat Format;  // what the attributes set
    std::function<QTextCharFormat(const QTextCharFormat&)> Change;
  };
  int KnownFormatOf(const TFormatRun& run);
  // The line's text in the page's encoding, into text (whose storage is reused).
  void EncodeLineInto(QStringView line, AnsiString& text) const;
  void TextChanged();
  void ScrollToEndSoon();
  void Notify(const TNotifyEvent& handler, bool& pending);
  // Runs a load: no change events, no undo, the modify flag cleared.
  template <typename Load>
  void Loading(Load load);

  RichEditWidget* m_editor;
  std::unique_ptr<TRichEditLines> m_lines;
  QObject m_connections;  // owns the signal connections, so none fires during tear-down
  TPageBytes m_page;
  std::optional<TTextAttributes> m_selectionTyping;
  bool m_modified = false;
  bool m_plainText = false;
  bool m_hideSelection = true;
  bool m_loading = false;
  bool m_keepEndInView = false;
  bool m_scrollToEndPending = false;
  int m_updateDepth = 0;
  std::optional<QTextCursor> m_updateBlock;
  // The changes of character formats runs made so far, made once each.
  std::vector<KnownFormat> m_formats;
  bool m_changePending = false;
  bool m_selectionPending = false;
  // The run of typing the next typed key joins for undo: where its last key left the caret,
  // the undo steps the page had then and the line the run types on. A caret moved otherwise
  // (by a Return too: onto the next line), a save or any other change of the page ends the run.
  struct TypingRun {
    int Caret;
    int UndoSteps;
    int Line;
  };
  std::optional<TypingRun> m_typingRun;
  // The last search for a character, kept while the text it looked at stays as it was: typing
  // on a long line asks again and again about the stretch from the line's start to the caret.
  // No character c lies from From up to ScannedTo, or the first one lies at Found.
  struct CharacterScan {
    QChar Character;
    int From;
    int ScannedTo;
    int Found;
  };
  mutable std::optional<CharacterScan> m_characterScan;
  int ScanForCharacter(QChar c, int from, int to) const;
  // Forgets what the last search found from a changed position of the text on.
  void ForgetScanFrom(int position);
  bool m_inUserChange = false;
  // The edit blocks of ours open now: a user change, an update.
  int m_openSteps = 0;
};
