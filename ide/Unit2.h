// The editor window "Code Editor Window": one tab page per open file, each holding a rich edit,
// the message pane with its splitter bar, and the status bar; the main window forwards its File,
// Edit and Search commands to the one the user last worked in, Close All to the first one.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "AsmKeywords.h"
#include "engines/editor/EditorMenuState.h"
#include "engines/editor/PageFile.h"
#include "rtl/HostPath.h"
#include "ui/RichEdit.h"
#include "ui/RichEditSearch.h"
#include "ui/TForm.h"

class QPrinter;
class TClipboardViewer;
class TFindDialog;
class TMenuItem;
class TPrintDialog;
class TPrinterSetupDialog;
class TReplaceDialog;
class TOpenDialog;
class TPageControl;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TStatusBar;
class TTabSheet;

// Whether opening a file that is not there says so (the open command) or does nothing (a module a
// project names, which need not exist yet).
enum class IfMissing { Ignore, Report };

class TForm2 : public TForm, public KeywordLists {
public:
  explicit TForm2(TComponent* AOwner);
  ~TForm2() override;

  // Components of the form description.
  TPageControl* EditorPageControl;
  TPanel* SplitPanel;
  TRichEdit* MessageEdit;
  TStatusBar* StatusBar;
  TPopupMenu* PopupMenu;
  TMenuItem* PopupMenu_ClosePage;
  TMenuItem* PopupMenu_CloseAllPages;
  TMenuItem* N6;
  TMenuItem* PopupMenu_New;
  TMenuItem* PopupMenu_Open;
  TMenuItem* N2;
  TMenuItem* PopupMenu_Save;
  TMenuItem* PopupMenu_SaveAs;
  TMenuItem* PopupMenu_SaveAll;
  TMenuItem* N1;
  TMenuItem* PopupMenu_Find;
  TMenuItem* PopupMenu_Replace;
  TMenuItem* N3;
  TMenuItem* Popup_Font_IDM;
  TFindDialog* FindDlg;
  TReplaceDialog* ReplaceDlg;
  TOpenDialog* FileOpenDlg;
  TSaveDialog* FileSaveDlg;
  TPrintDialog* PrinterDlg;
  TPrinterSetupDialog* PrinterSetupDlg;

  TRichEdit* LastEditor = nullptr;
  TTabSheet* LastSheet = nullptr;
  AnsiString UntitledName;
  bool SplitterDragging = false;
  TPoint MaxPosition;
  TPoint MinTrackSize;
  TPoint MaxTrackSize;

  // --- pages ---
  void NewPage();
  void OpenCommand();
  void OpenEditorFile(const AnsiString& FileName);
  void SaveCommand();
  void SaveAsCommand();
  void SaveAllPages();
  void ClosePage();
  void CloseAllPages();
  // Closes every page that shows one of the files (asking about each modified one, EAbort on a
  // Cancel), last to first; the page in front stays in front when it is not one of them.
  void ClosePagesShowing(const std::vector<AnsiString>& FileNames);
  // When the page was last the one the user worked in (made, opened, picked, or in front as its
  // window became the one worked in): a later time is a larger number, never is 0.
  uint64_t WorkedInOrder(const TRichEdit* editor) const;
  void PrintCommand();
  // Prints the active page on printer (the print command's work, after its dialog).
  void PrintActivePage(QPrinter& printer);
  void FindCommand();
  void ReplaceCommand();
  // Repeats the last search of the Find or Replace dialog; with none yet, shows the Find dialog.
  void SearchAgainCommand();
  void UndoCommand();
  void CutCommand();
  void CopyCommand();
  void PasteCommand();
  void DeleteCommand();
  void SelectAllCommand();
  // The active page's editor; null while the window has no page.
  TRichEdit* ActiveEditor() const;
  TRichEdit* EditorAt(int index) const;
  AnsiString PageFileName() const;
  void InsertFileAtCaret(const AnsiString& FileName);

  // --- message pane ---
  // Shows or hides the pane together with its splitter bar; View > MessageWindow follows.
  void ShowMessagePane();
  void HideMessagePane();

  // --- status bar and the main window's items ---
  void UpdateLineColPanel();
  void SetModifiedPanel(bool modified);
  void UpdateInsertPanel();
  void UpdateUndoItem();
  void UpdateSelectionItems();
  void UpdatePasteItem();
  void EnableSaveItems();
  void DisableSaveItems();
  bool AnyPageModified() const;
  void EnableEditorCommands();
  void DisableEditorCommands();
  // The status bar and, while this window is the one worked in, the main window's items describe
  // the active page; without a page the panels are empty and the items off.
  void ShowActivePageState();
  // The main window's items and toolbar show this window's active page, when it is the window
  // worked in.
  void ShowPageInMainMenu();

  // --- handlers ---
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormHide(TObject* Sender);
  // The window the user works in becomes the one the main window's commands act on.
  void FormActivate(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void RichEditChange(TObject* Sender);
  void RichEditSelectionChange(TObject* Sender);
  void RichEditMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void RichEditKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void RichEditKeyPress(TObject* Sender, char& Key);
  // After a key or an edit command changed the page: the colouring of the lines it changed
  // brought up to date.
  void RichEditEdited(TObject* Sender, const TTextEdit& Edit);
  void RichEditDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void RichEditDragDrop(TObject* Sender, TObject* Source, int X, int Y);
  void PopupMenuPopup(TObject* Sender);
  void SplitPanelMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void SplitPanelMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void SplitPanelMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void EditorPageControlChange(TObject* Sender);
  void FindDlgFind(TObject* Sender);
  void ReplaceDlgReplace(TObject* Sender);

  void GetMinMaxInfo(TMinMaxInfo& info) override;

private:
  void CreateComponents();
  void CreatePopupMenu();
  // The window's own keys for the page commands (the edit keys belong to the rich edit).
  void CreateShortcuts();
  void SetupEditor(TRichEdit* editor);
  void NextUntitledName();
  void SetEditorMargins();
  void UpdatePageCaption();
  void SetPageFileName(const AnsiString& FileName);
  // Reads the file whole, then makes its page: a file that cannot be read adds no page.
  void OpenFileInNewPage(const AnsiString& FileName, IfMissing missing);
  // False when the user declined one of the questions below. letters: how FileName finds its
  // file (a name from the save dialog is used exactly as given).
  bool SavePageToFile(const AnsiString& FileName, LetterCase letters);
  // Whether the page may be written to its own file: asks when another program changed the
  // file since the page read or wrote it.
  bool MayOverwriteOwnFile(const TRichEdit& editor, const AnsiString& FileName, LetterCase letters);
  // Asks before the page overwrites its own file with less than the file holds (an RTF file's
  // pictures or tables, say, which the page could not take).
  bool MayLeaveOutContent(const TRichEdit& editor, const AnsiString& FileName, LetterCase letters);
  // Asks before a plain save whose encoding cannot hold every character of the page; Yes saves
  // the page as UTF-8 from now on.
  bool MayChangeEncoding(TRichEdit& editor, const AnsiString& FileName);
  // The four return whether the page was saved (false: a dialog was cancelled or the user
  // declined to overwrite).
  bool SavePage();
  bool SavePageAs();
  bool SavePageAsNamed(const AnsiString& Name);
  // Runs the save dialog until the user gives a name that may be written (No to replacing a file
  // asks again); false when it was cancelled.
  bool ChooseSaveName(AnsiString& FileName);
  void QuerySavePage();
  void ActivatePage(int index);
  // The active page is the one worked in from now on.
  void NoteWorkedIn();
  void FitMessagePane();
  // The main window's items and toolbar follow the window worked in only: its commands act on
  // that window, so another window's pages must not switch them.
  bool SetsMainMenu() const;
  // The first window, which View > Editor Window and View > MessageWindow show and hide.
  bool IsFirstWindow() const;
  // Shows the hidden window with the pages it holds, without the new page a showing makes.
  void ShowKeepingPages();
  void RefreshToolbar();
  // The active page's state as the editing items follow it; the page must exist.
  EditorPageState ActivePageState() const;
  // Sets the twelve editing items of the main window.
  void ShowEditorItems(const EditorItemStates& states);
  // Sets the items that follow fact to value; true when one of them changed.
  bool ShowItemsFollowing(PageFact fact, bool value);
  // File > Save after the active page became modified or unmodified, and File > Save All.
  void ShowSaveItems(bool pageModified);
  // Runs the edit command on the active editor, when there is one, and focuses it.
  void OnActiveEditor(const std::function<void(TRichEdit&)>& command);

  // Searches the active page and remembers the search for Search Again; false (and a box
  // saying so) when the text is not there.
  bool FindInActivePage(const TSearchRequest& request);

  std::unique_ptr<TClipboardViewer> m_clipboardViewer;
  // Set while a command that makes a page shows the hidden window: that page is the one shown.
  bool m_showingForPage = false;
  TSearchRequest m_lastSearch;
  // What the window knows of each page's file, from the page's last read or write of it.
  std::unordered_map<const TRichEdit*, PageFile> m_pageFiles;
  // WorkedInOrder of the pages worked in.
  std::unordered_map<const TRichEdit*, uint64_t> m_workedIn;
};

extern TForm2* Form2;

// The editor window the user last worked in (the first one until another was active; once the
// window worked in is closed, the one worked in before it): the main window's commands (Close All
// aside), its toolbar, the code windows' insertions and the Search commands act on it, and the
// main window's items show its page.
TForm2* WorkingEditorWindow();

// Places an editor window below the main window (top: the main window's height) and sets its
// tracking limits.
void PlaceEditorWindow(TForm* window, int top);
