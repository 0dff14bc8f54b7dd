// The editor window: its pages, the page commands and prompts, the message pane and splitter,
// the keyword colouring while typing, and the status bar with the main window's editing items.
#include "Unit2.h"

#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <optional>
#include <vector>

#include "Unit1.h"
#include "colouring/SourceFileToRtf.h"
#include "engines/editor/EditorMenuState.h"
#include "engines/editor/EditorStatusPanels.h"
#include "engines/editor/PageFile.h"
#include "engines/editor/PageFileKind.h"
#include "engines/editor/PageSizeLimit.h"
#include "engines/editor/UntitledName.h"
#include "rtl/Exception.h"
#include "rtl/FileContent.h"
#include "rtl/HostPath.h"
#include <QPrinter>

#include "rtl/ScopeExit.h"
#include "rtl/SysUtils.h"
#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"
#include "ui/PlaceControl.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/RichEditSearch.h"
#include "ui/TClipboard.h"
#include "ui/TFileListBox.h"
#include "ui/TFindDialog.h"
#include "ui/TPrintDialog.h"
#include "ui/TPrinterSetupDialog.h"
#include "ui/TReplaceDialog.h"
#include "ui/TApplication.h"
#include "ui/MenuTable.h"
#include "ui/TMenuItem.h"
#include "ui/TOpenDialog.h"
#include "ui/TPageControl.h"
#include "ui/TPanel.h"
#include "ui/TPopupMenu.h"
#include "ui/TSaveDialog.h"
#include "ui/TScreen.h"
#include "ui/TStatusBar.h"
#include "ui/TTabSheet.h"
#include "ui/ToolbarEditor.h"
#include "rtf/RtfReader.h"

TForm2* Form2 = nullptr;

namespace {

// The editor windows the user has worked in, the one worked in last at the back; while none is
// listed, the first window is the one worked in. A window leaves the list when it is hidden.
std::vector<TForm2*> g_workedIn;
// The last WorkedInOrder handed out, across all editor windows.
uint64_t g_workedInClock = 0;

constexpr int kMinPaneHeight = 48;  // about three lines of either pane

// The twelve editing items of the main window, in the order of EditorItem.
std::vector<TMenuItem*> EditorCommandItems() {
  if (!Form1) return {};
  return {Form1->Edit_Undo,    Form1->Edit_Cut,       Form1->Edit_Copy,     Form1->Edit_Paste,
          Form1->Edit_Delete,  Form1->Edit_SelectAll, Form1->File_Save,     Form1->File_SaveAs,
          Form1->File_SaveAll, Form1->File_Close,     Form1->File_CloseAll, Form1->File_Print};
}

}  // namespace

TForm2* WorkingEditorWindow() { return g_workedIn.empty() ? Form2 : g_workedIn.back(); }

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Code Editor Window");
  SetBounds(0, 0, 540, 367);
  CreateComponents();
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnHide = [this](TObject* Sender) { FormHide(Sender); };
  OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

TForm2::~TForm2() = default;

void TForm2::CreateComponents() {
  EditorPageControl = PlaceAligned<TPageControl>(this, this, "EditorPageControl", alClient);
  EditorPageControl->SetShowHint(false);
  EditorPageControl->OnChange = [this](TObject* Sender) { EditorPageControlChange(Sender); };

  SplitPanel = PlaceAligned<TPanel>(this, this, "SplitPanel", alBottom);
  SplitPanel->SetHeight(3);
  SplitPanel->SetCursor(crVSplit);
  SplitPanel->SetBevelInner(bvLowered);
  SplitPanel->SetBevelOuter(bvLowered);
  SplitPanel->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    SplitPanelMouseDown(s, b, sh, x, y);
  };
  SplitPanel->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { SplitPanelMouseMove(s, sh, x, y); };
  SplitPanel->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    SplitPanelMouseUp(s, b, sh, x, y);
  };

  MessageEdit = PlaceAligned<TRichEdit>(this, this, "MessageEdit", alBottom);
  MessageEdit->SetHeight(49);
  MessageEdit->SetReadOnly(true);
  MessageEdit->SetScrollBars(ssBoth);
  MessageEdit->SetDefaultFont("Courier New", 9);
  // Written text is read from its end: a build's last lines, the line just added.
  MessageEdit->SetKeepEndInView(true);

  StatusBar = PlaceAligned<TStatusBar>(this, this, "StatusBar", alBottom);
  // Each panel is at least as wide as the widest text it shows, in the font used here.
  struct PanelRoom {
    int width;
    AnsiString widest;
  };
  for (const PanelRoom& room :
       {PanelRoom{65, "99999:999"}, PanelRoom{75, ModifiedPanelText(true)}, PanelRoom{50, TypingModePanelText(false)}})
    StatusBar->Panels()->Add()->SetWidth(std::max(room.width, StatusBar->PanelWidthFor(room.widest)));

  CreatePopupMenu();
  CreateShortcuts();

  FindDlg = new TFindDialog(this);
  FindDlg->SetName("FindDlg");
  FindDlg->OnFind = [this](TObject* Sender) { FindDlgFind(Sender); };
  ReplaceDlg = new TReplaceDialog(this);
  ReplaceDlg->SetName("ReplaceDlg");
  ReplaceDlg->OnFind = [this](TObject* Sender) { FindDlgFind(Sender); };
  ReplaceDlg->OnReplace = [this](TObject* Sender) { ReplaceDlgReplace(Sender); };
  FileOpenDlg = new TOpenDialog(this);
  FileOpenDlg->SetName("FileOpenDlg");
  FileOpenDlg->SetDefaultExt(".asm");
  FileOpenDlg->SetFilter("Orrery Project Files|*.kqp|Assembler Files|*.asm|Rich Text Files|*.rtf|Text Files|*.txt");
  FileOpenDlg->SetOptions(ofOverwritePrompt | ofFileMustExist | ofNoReadOnlyReturn);
  FileOpenDlg->SetTitle("Open File");
  FileSaveDlg = new TSaveDialog(this);
  FileSaveDlg->SetName("FileSaveDlg");
  PrinterDlg = new TPrintDialog(this);
  PrinterDlg->SetName("PrinterDlg");
  PrinterSetupDlg = new TPrinterSetupDialog(this);
  PrinterSetupDlg->SetName("PrinterSetupDlg");
}

void TForm2::CreatePopupMenu() {
  using F = TForm2;
  static constexpr MenuRow<TForm2, void (TForm2::*)()> kPagePopup[] = {
      {&F::PopupMenu_ClosePage, nullptr, "PopupMenu_ClosePage", "Close Page", &F::ClosePage},
      {&F::PopupMenu_CloseAllPages, nullptr, "PopupMenu_CloseAllPages", "Close All Pages", &F::CloseAllPages},
      {&F::N6, nullptr, "N6", "-"},
      {&F::PopupMenu_New, nullptr, "PopupMenu_New", "New", &F::NewPage},
      {&F::PopupMenu_Open, nullptr, "PopupMenu_Open", "Open", &F::OpenCommand},
      {&F::N2, nullptr, "N2", "-"},
      {&F::PopupMenu_Save, nullptr, "PopupMenu_Save", "Save", &F::SaveCommand},
      {&F::PopupMenu_SaveAs, nullptr, "PopupMenu_SaveAs", "Save As", &F::SaveAsCommand},
      {&F::PopupMenu_SaveAll, nullptr, "PopupMenu_SaveAll", "Save All", &F::SaveAllPages},
      {&F::N1, nullptr, "N1", "-"},
      {&F::PopupMenu_Find, nullptr, "PopupMenu_Find", "Find", &F::FindCommand},
      {&F::PopupMenu_Replace, nullptr, "PopupMenu_Replace", "Replace", &F::ReplaceCommand},
      {&F::N3, nullptr, "N3", "-"},
      // The pages keep one font, so the item offers nothing to choose.
      {&F::Popup_Font_IDM, nullptr, "Popup_Font_IDM", "Font...", nullptr, StartsDisabled},
  };
  PopupMenu = MakeMenu<TPopupMenu>(*this, "PopupMenu", kPagePopup);
  PopupMenu->OnPopup = [this](TObject* Sender) { PopupMenuPopup(Sender); };
}

void TForm2::CreateShortcuts() {
  struct Key {
    const char* sequence;
    void (TForm2::*command)();
  };
  static const Key keys[] = {
      {"Ctrl+N", &TForm2::NewPage},        {"Ctrl+O", &TForm2::OpenCommand},
      {"Ctrl+S", &TForm2::SaveCommand},    {"Ctrl+Shift+S", &TForm2::SaveAsCommand},
      {"Ctrl+W", &TForm2::ClosePage},      {"Ctrl+F4", &TForm2::ClosePage},
      {"Ctrl+P", &TForm2::PrintCommand},   {"Ctrl+F", &TForm2::FindCommand},
      {"Ctrl+H", &TForm2::ReplaceCommand}, {"F3", &TForm2::SearchAgainCommand},
  };
  for (const Key& key : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key.sequence), Widget());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, Widget(),
                     [this, command = key.command] { CallHandler([this, command] { (this->*command)(); }); });
  }
}

// --- life cycle ---

void TForm2::FormCreate(TObject*) {
  m_clipboardViewer = std::make_unique<TClipboardViewer>([this] { CallHandler([this] { UpdatePasteItem(); }); });
  CreateKeywordLists(*this);
}

void TForm2::FormShow(TObject*) {
  if (IsFirstWindow()) Form1->View_EditorWindow->SetChecked(true);
  if (!m_showingForPage) NewPage();
}

void TForm2::FormHide(TObject*) {
  if (IsFirstWindow()) Form1->View_EditorWindow->SetChecked(false);
  // A closed window is worked in no more: the commands go back to the window worked in before
  // it, the items show that window's page and the keyboard goes to it.
  const bool workedIn = WorkingEditorWindow() == this;
  std::erase(g_workedIn, this);
  TForm2* next = WorkingEditorWindow();
  if (!workedIn || !next || next == this) return;
  next->ShowPageInMainMenu();
  if (!next->Visible()) return;
  next->BringToFront();
  if (TRichEdit* editor = next->ActiveEditor()) editor->SetFocus();
}

void TForm2::FormActivate(TObject*) {
  // The window system may still report a window active after it was hidden (given back the
  // keyboard as a box over it closed, while it was closing): a hidden window is not worked in.
  if (!Visible()) return;
  NoteWorkedIn();
  if (WorkingEditorWindow() == this) return;
  std::erase(g_workedIn, this);
  g_workedIn.push_back(this);
  ShowPageInMainMenu();
}

// The first window stays, hidden, for the main window's commands and the message pane; a
// further one, which only the user addresses, goes with what it holds.
void TForm2::FormClose(TObject*, TCloseAction& Action) {
  if (!IsFirstWindow()) Action = caFree;
}

void TForm2::FormCloseQuery(TObject*, bool& CanClose) {
  try {
    CloseAllPages();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    Application->ShowException(e);
    CanClose = false;
  }
}

void TForm2::FormDestroy(TObject*) {
  std::erase(g_workedIn, this);
  m_clipboardViewer.reset();
  FreeKeywordLists(*this);
}

// --- pages ---

TRichEdit* TForm2::EditorAt(int index) const {
  if (index < 0 || index >= EditorPageControl->PageCount()) return nullptr;
  TTabSheet* sheet = EditorPageControl->Pages(index);
  return sheet->ControlCount() > 0 ? dynamic_cast<TRichEdit*>(sheet->Controls(0)) : nullptr;
}

TRichEdit* TForm2::ActiveEditor() const {
  TTabSheet* sheet = EditorPageControl->ActivePage();
  return sheet ? EditorAt(sheet->PageIndex()) : nullptr;
}

AnsiString TForm2::PageFileName() const {
  TRichEdit* editor = ActiveEditor();
  return editor ? editor->Hint() : AnsiString();
}

void TForm2::ShowKeepingPages() {
  m_showingForPage = true;
  ScopeExit done([this] { m_showingForPage = false; });
  Show();
}

void TForm2::NewPage() {
  // A page made while the window is hidden (closed by the user) would show nowhere.
  if (!Visible() && IsFirstWindow()) ShowKeepingPages();
  LastSheet = new TTabSheet(EditorPageControl);
  LastSheet->SetPageControl(EditorPageControl);
  LastEditor = new TRichEdit(LastSheet);
  SetupEditor(LastEditor);
  EditorPageControl->SetActivePage(LastSheet);
  NoteWorkedIn();
  LastSheet->SetPopupMenu(PopupMenu);
  EditorPageControl->SetShowHint(false);
  SetEditorMargins();
  LastEditor->SetModified(false);
  SetModifiedPanel(false);
  UpdateLineColPanel();
  UpdateUndoItem();
  UpdateSelectionItems();
  UpdatePasteItem();
  UpdateInsertPanel();
  UpdatePageCaption();
  LastSheet->Show();
  LastEditor->Show();
  LastEditor->SetFocus();
  if (EditorPageControl->PageCount() == 1) EnableEditorCommands();
}

void TForm2::SetupEditor(TRichEdit* editor) {
  editor->SetParent(LastSheet);
  editor->SetAlign(alClient);
  editor->SetScrollBars(ssBoth);
  editor->SetHideSelection(false);
  editor->SetWordWrap(false);
  editor->SetWantTabs(true);
  editor->SetShowHint(false);
  editor->SetModified(false);
  editor->SetColor(clSilver);
  editor->SetDefaultFont(EditorFontName, 10);
  // The page's own popup menu, also where the editor covers the sheet.
  editor->SetPopupMenu(PopupMenu);
  NextUntitledName();
  editor->SetHint(UntitledName);
  editor->OnChange = [this](TObject* s) { RichEditChange(s); };
  editor->OnSelectionChange = [this](TObject* s) { RichEditSelectionChange(s); };
  editor->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { RichEditKeyDown(s, key, shift); };
  editor->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    RichEditMouseDown(s, b, sh, x, y);
  };
  editor->OnKeyPress = [this](TObject* s, char& key) { RichEditKeyPress(s, key); };
  editor->OnEdited = [this](TObject* s, const TTextEdit& edit) { RichEditEdited(s, edit); };
  editor->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& accept) {
    RichEditDragOver(s, src, x, y, st, accept);
  };
  editor->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) { RichEditDragDrop(s, src, x, y); };
}

void TForm2::NextUntitledName() {
  std::vector<AnsiString> captions;
  for (int i = 0; i < EditorPageControl->PageCount(); ++i) captions.push_back(EditorPageControl->Pages(i)->Caption());
  UntitledName = FirstFreeUntitledName(captions);
}

void TForm2::SetEditorMargins() {
  if (TRichEdit* editor = ActiveEditor())
    editor->SetFormattingRect(20, 20, editor->Width() - 40, editor->Height() - 40);
}

void TForm2::UpdatePageCaption() {
  if (TRichEdit* editor = ActiveEditor()) EditorPageControl->ActivePage()->SetCaption(ExtractFileName(editor->Hint()));
}

void TForm2::SetPageFileName(const AnsiString& FileName) {
  if (TRichEdit* editor = ActiveEditor()) {
    editor->SetHint(FileName);
    UpdatePageCaption();
  }
}

void TForm2::ActivatePage(int index) { EditorPageControl->SetActivePageIndex(index); }

void TForm2::OpenCommand() {
  // The dialog showed the file, so a file gone by now is worth saying so.
  if (FileOpenDlg->Execute()) OpenFileInNewPage(FileOpenDlg->FileName(), IfMissing::Report);
}

void TForm2::OpenEditorFile(const AnsiString& FileName) { OpenFileInNewPage(FileName, IfMissing::Ignore); }

namespace {

// A file as its page takes it, read whole before the page is made, so that a file that cannot be
// read (or read as RTF) leaves no page behind.
struct PageContent {
  AnsiString bytes;
  PageContentKind kind = PageContentKind::Plain;
  std::optional<RtfDocument> document;  // the coloured source, or the file's own RTF
};

// A file larger than a page can hold safely is refused before a byte of it is read, naming the
// file and its size: reading it would take the memory the other pages live in.
[[noreturn]] void RefuseTooLarge(const AnsiString& FileName, std::uint64_t largest) {
  Result<std::uint64_t> size = RegularFileSize(FileName);
  throw Exception(TooLargeToOpenText(FileName, size ? *size : largest + 1, largest));
}

// The bytes of a file that a page (or a page's insertion) takes; empty when nothing exists at the
// path and a missing file is to be ignored. A FIFO, a device or a folder is no file a page can
// hold: "Cannot open file".
std::optional<AnsiString> ReadFileForPage(const AnsiString& FileName, IfMissing missing) {
  const std::uint64_t largest = LargestPageFile(PhysicalMemory());
  Result<AnsiString> bytes = ReadWholeFile(FileName, largest);
  if (bytes) return std::move(*bytes);
  if (bytes.error().kind == FailureKind::Missing && missing == IfMissing::Ignore) return std::nullopt;
  if (bytes.error().kind == FailureKind::Refused) RefuseTooLarge(FileName, largest);
  throw EFOpenError("Cannot open file " + FileName);
}

// Empty when nothing exists at the path and a missing file is to be ignored. The file is read
// once; a source is coloured from the bytes read.
std::optional<PageContent> ReadPageContent(const AnsiString& FileName, IfMissing missing) {
  std::optional<AnsiString> bytes = ReadFileForPage(FileName, missing);
  if (!bytes) return std::nullopt;
  PageContent content;
  content.bytes = std::move(*bytes);
  content.kind = PageContentKindOf(FileName, content.bytes);
  switch (content.kind) {
    case PageContentKind::Source:
      // The document the RTF of SourceFileToRtf reads as, made without writing and reading it.
      content.document = SourceBytesToRtfDocument(FileName, content.bytes, true);
      break;
    case PageContentKind::Rtf: content.document = RtfReader::Read(content.bytes); break;
    case PageContentKind::Plain: break;
  }
  return content;
}

}  // namespace

void TForm2::OpenFileInNewPage(const AnsiString& FileName, IfMissing missing) {
  TCursorOverride hourglass{crHourGlass};
  // Taken before reading, so a change made while the file is read counts as one.
  FileStamp stamp = FileStamp::Of(FileName);
  std::optional<PageContent> content = ReadPageContent(FileName, missing);
  if (!content) return;
  ScopeExit foreground([this] { BringToFront(); });
  NewPage();
  TRichEdit* editor = ActiveEditor();
  try {
    if (content->document) {
      editor->LoadRtfDocument(*content->document);
    } else {
      editor->LoadBytes(content->bytes);
    }
    // The page keeps the file's own line breaks, so a plain save gives the same bytes back.
    if (content->kind == PageContentKind::Source) editor->AdoptLineBreaks(content->bytes);
  } catch (...) {
    // The page made for the file goes with the failure; it holds nothing of the user's.
    editor->SetModified(false);
    ClosePage();
    throw;
  }
  SetPageFileName(FileName);
  std::vector<std::string> leftOut = content->document ? content->document->leftOut : std::vector<std::string>{};
  m_pageFiles[editor] = PageFile{stamp, leftOut};
  editor->SetModified(false);
  SetModifiedPanel(false);
  if (!leftOut.empty()) {
    AnsiString note = FileName + " holds " + ListedInText(leftOut) +
                      ", which the editor cannot show. They are not on the page; saving the page over the file would "
                      "leave them out.";
    Application->MessageBox(note, "Warning", MB_OK | MB_ICONWARNING);
  }
}

bool TForm2::MayOverwriteOwnFile(const TRichEdit& editor, const AnsiString& FileName, LetterCase letters) {
  auto known = m_pageFiles.find(&editor);
  if (known == m_pageFiles.end() || !OverwritesChangeOnDisk(known->second, editor.Hint(), FileName, letters))
    return true;
  AnsiString question = FileName + " changed on disk since it was opened; overwrite?";
  return Application->MessageBox(question, "Confirmation", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool TForm2::MayLeaveOutContent(const TRichEdit& editor, const AnsiString& FileName, LetterCase letters) {
  auto known = m_pageFiles.find(&editor);
  if (known == m_pageFiles.end() || !LeavesOutContent(known->second, editor.Hint(), FileName, letters)) return true;
  AnsiString question =
      FileName + " holds " + ListedInText(known->second.leftOut) +
      ", which the page does not show; saving the page writes the file without them.\nSave it anyway?";
  return Application->MessageBox(question, "Confirmation", MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool TForm2::MayChangeEncoding(TRichEdit& editor, const AnsiString& FileName) {
  TextEncoding encoding = editor.PageBytes().Encoding;
  if (editor.BytesKeepText()) return true;
  AnsiString question = FileName + " holds characters that " + EncodingName(encoding) + " cannot store. Save it as " +
                        EncodingName(TextEncoding::Utf8) + "?";
  if (Application->MessageBox(question, "Confirmation", MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES) return false;
  editor.SetSaveEncoding(TextEncoding::Utf8);
  return true;
}

bool TForm2::SavePageToFile(const AnsiString& FileName, LetterCase letters) {
  TRichEdit* editor = ActiveEditor();
  if (!editor || !MayOverwriteOwnFile(*editor, FileName, letters) || !MayLeaveOutContent(*editor, FileName, letters))
    return false;
  bool plain = editor->PlainText();
  editor->SetPlainText(!SavesAsRtf(FileName));
  // A failed write keeps the page as it was, the encoding it is saved in too.
  bool saved = false;
  ScopeExit restore([editor, plain, encoding = editor->PageBytes().Encoding, &saved] {
    editor->SetPlainText(plain);
    if (!saved) editor->SetSaveEncoding(encoding);
  });
  if (editor->PlainText() && !MayChangeEncoding(*editor, FileName)) return false;
  editor->Lines()->SaveToFile(FileName, letters);
  saved = true;
  m_pageFiles[editor] = PageFile{FileStamp::Of(FileName), {}};
  editor->SetModified(false);
  SetModifiedPanel(false);
  SetPageFileName(FileName);
  return true;
}

void TForm2::SaveCommand() { SavePage(); }
void TForm2::SaveAsCommand() { SavePageAs(); }

bool TForm2::SavePage() {
  TRichEdit* editor = ActiveEditor();
  if (!editor) return false;
  const AnsiString& name = editor->Hint();
  if (SavesInPlace(name)) return SavePageToFile(name, LetterCase::AnyCase);
  return SavePageAs();
}

bool TForm2::ChooseSaveName(AnsiString& FileName) {
  TRichEdit* editor = ActiveEditor();
  for (;;) {
    if (!FileSaveDlg->Execute()) return false;
    FileName = FileSaveDlg->FileName();
    if (!ReplacesAnotherFile(editor ? editor->Hint() : AnsiString(), FileName)) return true;
    AnsiString question = FileName + " already exists.\nDo you want to replace it?";
    if (Application->MessageBox(question, "Confirmation", MB_YESNO | MB_ICONQUESTION) == IDYES) return true;
    // No: back to the dialog, which shows the name refused, for another one.
  }
}

bool TForm2::SavePageAs() {
  TRichEdit* editor = ActiveEditor();
  if (!editor) return false;
  // The dialog starts at the page's own file (its folder and name), or at its untitled name in
  // the current folder; never at a name another page was saved under.
  return SavePageAsNamed(editor->Hint());
}

bool TForm2::SavePageAsNamed(const AnsiString& Name) {
  if (!ActiveEditor()) return false;
  FileSaveDlg->SetFileName(Name);
  AnsiString name;
  return ChooseSaveName(name) && SavePageToFile(name, LetterCase::AsGiven);
}

void TForm2::SaveAllPages() {
  for (int i = EditorPageControl->PageCount() - 1; i >= 0; --i) {
    TRichEdit* editor = EditorAt(i);
    if (editor && editor->Modified()) {
      ActivatePage(i);
      SavePageAsNamed(editor->Hint());
    }
  }
}

void TForm2::QuerySavePage() {
  TRichEdit* editor = ActiveEditor();
  if (!editor || !editor->Modified()) return;
  // The user sees the page the question is about: its window comes to the front, with that page.
  if (!Visible()) ShowKeepingPages();
  BringToFront();
  AnsiString text = Format("Save changes to %s ?", editor->Hint());
  switch (Application->MessageBox(text, "Confirmation", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      // A save dialog cancelled after Yes keeps the page open.
      if (!SavePage()) throw EAbort();
      break;
    case IDNO: break;
    default: throw EAbort();
  }
}

void TForm2::ClosePage() {
  TTabSheet* sheet = EditorPageControl->ActivePage();
  if (!sheet) return;
  QuerySavePage();
  if (TRichEdit* editor = ActiveEditor()) {
    m_pageFiles.erase(editor);
    m_workedIn.erase(editor);
  }
  delete sheet;
  EditorPageControl->SelectNextPage(false);
  ShowActivePageState();
}

void TForm2::CloseAllPages() {
  for (int i = EditorPageControl->PageCount() - 1; i >= 0; --i) {
    ActivatePage(i);
    ClosePage();
  }
}

void TForm2::ClosePagesShowing(const std::vector<AnsiString>& FileNames) {
  auto shown = [&](const TRichEdit* editor) {
    if (editor == nullptr || editor->Hint().empty()) return false;
    const std::string page = HostPath(editor->Hint());
    return std::any_of(FileNames.begin(), FileNames.end(),
                       [&](const AnsiString& file) { return !file.empty() && HostPath(file) == page; });
  };
  TTabSheet* front = EditorPageControl->ActivePage();
  ScopeExit keepFront([this, &front] {
    if (front != nullptr) EditorPageControl->SetActivePage(front);
    ShowActivePageState();
  });
  for (int i = EditorPageControl->PageCount() - 1; i >= 0; --i) {
    if (!shown(EditorAt(i))) continue;
    if (EditorPageControl->Pages(i) == front) front = nullptr;
    ActivatePage(i);
    ClosePage();
  }
}

uint64_t TForm2::WorkedInOrder(const TRichEdit* editor) const {
  auto found = m_workedIn.find(editor);
  return found == m_workedIn.end() ? 0 : found->second;
}

void TForm2::NoteWorkedIn() {
  if (TRichEdit* editor = ActiveEditor()) m_workedIn[editor] = ++g_workedInClock;
}

// --- edit commands ---

void TForm2::OnActiveEditor(const std::function<void(TRichEdit&)>& command) {
  TRichEdit* editor = ActiveEditor();
  if (!editor) return;
  command(*editor);
  editor->SetFocus();
}

void TForm2::UndoCommand() {
  OnActiveEditor([](TRichEdit& e) { e.Undo(); });
}
void TForm2::CutCommand() {
  OnActiveEditor([](TRichEdit& e) { e.CutToClipboard(); });
}
void TForm2::CopyCommand() {
  OnActiveEditor([](TRichEdit& e) { e.CopyToClipboard(); });
}
void TForm2::PasteCommand() {
  OnActiveEditor([](TRichEdit& e) { e.PasteFromClipboard(); });
}
void TForm2::DeleteCommand() {
  OnActiveEditor([](TRichEdit& e) { e.ClearSelection(); });
}
void TForm2::SelectAllCommand() {
  OnActiveEditor([](TRichEdit& e) { e.SelectAll(); });
}

void TForm2::PrintCommand() {
  if (!ActiveEditor()) return;
  if (PrinterDlg->Execute()) PrintActivePage(*Printer());
  if (TRichEdit* editor = ActiveEditor()) editor->SetFocus();
}

void TForm2::PrintActivePage(QPrinter& printer) {
  if (TRichEdit* editor = ActiveEditor()) editor->Print("", printer);
}

void TForm2::FindCommand() {
  if (ActiveEditor()) FindDlg->Execute();
}

void TForm2::ReplaceCommand() {
  if (ActiveEditor()) ReplaceDlg->Execute();
}

namespace {

void ReportNotFound(const AnsiString& text) {
  Application->MessageBox(Format("Cannot find \"%s\"", text), "Find", MB_OK | MB_ICONINFORMATION);
}

TSearchRequest RequestOf(const TFindDialog& dialog) {
  TFindOptions options = dialog.Options();
  return {.Text = dialog.FindText(),
          .Down = (options & frDown) != 0,
          .MatchCase = (options & frMatchCase) != 0,
          .WholeWord = (options & frWholeWord) != 0};
}

}  // namespace

bool TForm2::FindInActivePage(const TSearchRequest& request) {
  TRichEdit* editor = ActiveEditor();
  if (!editor || request.Text.empty()) return false;
  m_lastSearch = request;
  if (FindNextMatch(*editor, request)) return true;
  ReportNotFound(request.Text);
  return false;
}

void TForm2::FindDlgFind(TObject* Sender) {
  if (auto* dialog = dynamic_cast<TFindDialog*>(Sender)) FindInActivePage(RequestOf(*dialog));
}

void TForm2::SearchAgainCommand() {
  if (!ActiveEditor()) return;
  if (m_lastSearch.Text.empty()) {
    FindCommand();
    return;
  }
  FindInActivePage(m_lastSearch);
}

void TForm2::ReplaceDlgReplace(TObject*) {
  TRichEdit* editor = ActiveEditor();
  if (!editor) return;
  TSearchRequest request = RequestOf(*ReplaceDlg);
  if (ReplaceDlg->Options() & frReplaceAll) {
    if (!request.Text.empty() && ReplaceAllMatches(*editor, request, ReplaceDlg->ReplaceText()) == 0)
      ReportNotFound(request.Text);
    return;
  }
  ReplaceSelectedMatch(*editor, request, ReplaceDlg->ReplaceText());
  FindInActivePage(request);
}

// --- keyword colouring ---

void TForm2::RichEditKeyPress(TObject*, char& Key) {
  if (TRichEdit* editor = ActiveEditor()) ColourKeyPress(*editor, *this, Key);
}

void TForm2::RichEditEdited(TObject* Sender, const TTextEdit& Edit) {
  if (auto* editor = dynamic_cast<TRichEdit*>(Sender)) ColourEditedLines(*editor, *this, Edit);
}

void TForm2::InsertFileAtCaret(const AnsiString& FileName) {
  TRichEdit* editor = ActiveEditor();
  if (!editor) return;
  // A file too large for a page is refused before it is read, as it is when it is opened.
  TStringList lines;
  lines.SetText(*ReadFileForPage(FileName, IfMissing::Report));
  InsertColouredLines(*editor, *this, lines);
  editor->SetFocus();
}

void TForm2::RichEditDragOver(TObject*, TObject*, int, int, TDragState, bool& Accept) { Accept = true; }

void TForm2::RichEditDragDrop(TObject*, TObject* Source, int, int) {
  if (auto* list = dynamic_cast<TFileListBox*>(Source)) {
    AnsiString name = list->FileName();
    if (!name.empty() && FileExists(name)) InsertFileAtCaret(name);
  }
  if (TRichEdit* editor = ActiveEditor()) editor->SetFocus();
}

// A page chosen by the user brings the status bar and the items up to date with it.
void TForm2::EditorPageControlChange(TObject*) {
  NoteWorkedIn();
  ShowActivePageState();
  if (TRichEdit* editor = ActiveEditor()) editor->SetFocus();
}

// --- message pane and splitter ---

void TForm2::ShowMessagePane() {
  MessageEdit->Show();
  SplitPanel->Show();
  if (IsFirstWindow()) Form1->View_MessageWindow->SetChecked(true);
}

void TForm2::HideMessagePane() {
  SplitPanel->Hide();
  MessageEdit->Hide();
  if (IsFirstWindow()) Form1->View_MessageWindow->SetChecked(false);
}

void TForm2::SplitPanelMouseDown(TObject*, TMouseButton, TShiftState, int, int) { SplitterDragging = true; }

void TForm2::SplitPanelMouseMove(TObject*, TShiftState, int, int Y) {
  if (!SplitterDragging) return;
  for (TControl* control : {static_cast<TControl*>(EditorPageControl), static_cast<TControl*>(SplitPanel),
                            static_cast<TControl*>(MessageEdit), static_cast<TControl*>(StatusBar)})
    control->SetAlign(alNone);
  // Both panes stay a few lines high.
  int highest = EditorPageControl->Top() + kMinPaneHeight;
  int lowest = StatusBar->Top() - SplitPanel->Height() - kMinPaneHeight;
  SplitPanel->SetTop(std::max(highest, std::min(SplitPanel->Top() + Y, lowest)));
  EditorPageControl->SetHeight(SplitPanel->Top() - EditorPageControl->Top());
}

void TForm2::SplitPanelMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  if (!SplitterDragging) return;
  SplitterDragging = false;
  FitMessagePane();
}

void TForm2::FitMessagePane() {
  MessageEdit->SetTop(SplitPanel->Top() + SplitPanel->Height());
  MessageEdit->SetHeight(StatusBar->Top() - SplitPanel->Top() - SplitPanel->Height());
  StatusBar->SetAlign(alBottom);
  MessageEdit->SetAlign(alBottom);
  SplitPanel->SetAlign(alBottom);
  EditorPageControl->SetAlign(alClient);
}

// --- placement ---

void TForm2::GetMinMaxInfo(TMinMaxInfo& info) {
  // Until the window has been placed the system's proposal stands.
  if (MaxTrackSize == TPoint{}) return;
  if (Form1) MaxPosition = {0, Form1->Top() + Form1->Height()};
  info.ptMaxPosition = MaxPosition;
  info.ptMinTrackSize = MinTrackSize;
  info.ptMaxTrackSize = MaxTrackSize;
}

void PlaceEditorWindow(TForm* window, int top) {
  int cxf = GetSystemMetrics(SM_CXFULLSCREEN);
  int cyf = GetSystemMetrics(SM_CYFULLSCREEN);
  int cyc = GetSystemMetrics(SM_CYCAPTION);
  int quarter = (cxf + 1) / 4;
  if (auto* editor = dynamic_cast<TForm2*>(window)) {
    editor->MaxPosition = {0, top};
    editor->MinTrackSize = {100, 100};
    editor->MaxTrackSize = {cxf + 1, cyf + cyc + 1 - top};
  }
  window->SetBounds(quarter + 30, top + 10, cxf + 1 - quarter - 80, cyf + cyc + 1 - top - 80);
  window->UpdateSizeLimits();
}

// --- status bar and the main window's items ---

void TForm2::RichEditChange(TObject*) {
  UpdateLineColPanel();
  if (TRichEdit* editor = ActiveEditor()) SetModifiedPanel(editor->Modified());
  UpdateUndoItem();
}

void TForm2::RichEditSelectionChange(TObject*) {
  UpdateLineColPanel();
  UpdateSelectionItems();
}

void TForm2::RichEditMouseDown(TObject*, TMouseButton, TShiftState, int, int) { UpdateLineColPanel(); }

void TForm2::RichEditKeyDown(TObject*, WORD& Key, TShiftState) {
  if (Key == VK_INSERT) UpdateInsertPanel();
}

void TForm2::UpdateLineColPanel() {
  TRichEdit* editor = ActiveEditor();
  if (!editor) return;
  int start = editor->SelStart();
  int line = editor->LineFromChar(start);
  StatusBar->Panels()->Items(0)->SetText(CaretPositionText(start, line, editor->LineIndex(line)));
}

void TForm2::SetModifiedPanel(bool modified) {
  TStatusPanel* panel = StatusBar->Panels()->Items(1);
  // Only a change of the panel's state touches the panel and the save items.
  if (panel->Text() != ModifiedPanelText(!modified)) return;
  panel->SetText(ModifiedPanelText(modified));
  if (modified) {
    EnableSaveItems();
  } else {
    DisableSaveItems();
  }
}

void TForm2::UpdateInsertPanel() {
  // The editor's own mode, which the Insert key toggles.
  TRichEdit* editor = ActiveEditor();
  if (!editor) return;
  StatusBar->Panels()->Items(2)->SetText(TypingModePanelText(editor->InsertMode()));
}

bool TForm2::IsFirstWindow() const { return Form1 && this == Form2; }

bool TForm2::SetsMainMenu() const { return Form1 && this == WorkingEditorWindow(); }

void TForm2::RefreshToolbar() {
  if (SetsMainMenu() && Form1->TBE) Form1->TBE->UpdateButtons();
}

EditorPageState TForm2::ActivePageState() const {
  const TRichEdit& editor = *ActiveEditor();
  return {.modified = editor.Modified(),
          .anyPageModified = AnyPageModified(),
          .canUndo = editor.CanUndo(),
          .hasSelection = editor.SelLength() > 0,
          .canPaste = editor.CanPaste()};
}

void TForm2::ShowEditorItems(const EditorItemStates& states) {
  std::vector<TMenuItem*> items = EditorCommandItems();
  for (size_t i = 0; i < items.size(); ++i) items[i]->SetEnabled(states.on[i]);
}

bool TForm2::ShowItemsFollowing(PageFact fact, bool value) {
  std::vector<TMenuItem*> items = EditorCommandItems();
  bool changed = false;
  for (EditorItem item : ItemsFollowing(fact)) {
    TMenuItem* menuItem = items[static_cast<size_t>(item)];
    changed |= menuItem->Enabled() != value;
    menuItem->SetEnabled(value);
  }
  return changed;
}

void TForm2::UpdateUndoItem() {
  TRichEdit* editor = ActiveEditor();
  if (!SetsMainMenu() || !editor) return;
  if (ShowItemsFollowing(PageFact::CanUndo, editor->CanUndo())) RefreshToolbar();
}

void TForm2::UpdateSelectionItems() {
  TRichEdit* editor = ActiveEditor();
  if (!SetsMainMenu() || !editor) return;
  ShowItemsFollowing(PageFact::HasSelection, editor->SelLength() > 0);
  RefreshToolbar();
}

void TForm2::UpdatePasteItem() {
  TRichEdit* editor = ActiveEditor();
  if (!SetsMainMenu() || !editor) return;
  if (ShowItemsFollowing(PageFact::CanPaste, editor->CanPaste())) RefreshToolbar();
}

void TForm2::EnableSaveItems() { ShowSaveItems(true); }

void TForm2::DisableSaveItems() { ShowSaveItems(false); }

void TForm2::ShowSaveItems(bool pageModified) {
  if (!SetsMainMenu()) return;
  ShowItemsFollowing(PageFact::Modified, pageModified);
  ShowItemsFollowing(PageFact::AnyPageModified, AnyPageModified());
  RefreshToolbar();
}

bool TForm2::AnyPageModified() const {
  if (!EditorPageControl->ActivePage()) return false;
  for (int i = 0; i < EditorPageControl->PageCount(); ++i)
    if (TRichEdit* editor = EditorAt(i); editor && editor->Modified()) return true;
  return false;
}

void TForm2::DisableEditorCommands() {
  if (!SetsMainMenu()) return;
  ShowEditorItems(EditorItemsFor(std::nullopt));
  RefreshToolbar();
}

void TForm2::ShowActivePageState() {
  TRichEdit* editor = ActiveEditor();
  if (!editor) {
    for (int i = 0; i < StatusBar->Panels()->Count(); ++i) StatusBar->Panels()->Items(i)->SetText("");
    DisableEditorCommands();
    return;
  }
  UpdateLineColPanel();
  StatusBar->Panels()->Items(1)->SetText(ModifiedPanelText(editor->Modified()));
  UpdateInsertPanel();
  ShowPageInMainMenu();
}

void TForm2::ShowPageInMainMenu() {
  if (!SetsMainMenu()) return;
  if (!ActiveEditor()) {
    DisableEditorCommands();
    return;
  }
  ShowEditorItems(EditorItemsFor(ActivePageState()));
  RefreshToolbar();
}

void TForm2::EnableEditorCommands() {
  // NewPage calls this for the page it has just made; the items follow that page.
  if (!SetsMainMenu() || !ActiveEditor()) return;
  ShowEditorItems(EditorItemsForFirstPage(ActivePageState()));
  UpdateInsertPanel();
  SetModifiedPanel(false);
  RefreshToolbar();
}

void TForm2::PopupMenuPopup(TObject*) {
  if (!Form1) return;
  TMenuItem* const popup[kPopupItemCount] = {PopupMenu_ClosePage, PopupMenu_CloseAllPages, PopupMenu_New,
                                             PopupMenu_Open,      PopupMenu_Save,          PopupMenu_SaveAs,
                                             PopupMenu_SaveAll,   PopupMenu_Find,          PopupMenu_Replace};
  if (!SetsMainMenu()) {
    // A further window's popup is its only source of commands: it follows its own pages.
    PopupItemStates states = FurtherWindowPopupItems(ActiveEditor() != nullptr, AnyPageModified());
    for (size_t i = 0; i < kPopupItemCount; ++i) popup[i]->SetEnabled(states.on[i]);
    return;
  }
  // The popup of the window worked in offers what the main window's items offer.
  TMenuItem* const mirrored[kPopupItemCount] = {Form1->File_Close,   Form1->File_CloseAll, Form1->File_New,
                                                Form1->File_Open,    Form1->File_Save,     Form1->File_SaveAs,
                                                Form1->File_SaveAll, Form1->Search_Find,   Form1->Search_Replace};
  for (size_t i = 0; i < kPopupItemCount; ++i) popup[i]->SetEnabled(mirrored[i]->Enabled());
}
