// The code-insertables window "Code": module lists, the opcode list and their commands.
#include "Unit3.h"

#include "CodeInsertBlock.h"
#include "Unit1.h"
#include "Unit2.h"
#include "engines/code_window/CodeInsertLibrary.h"
#include "os/ProcessCommandLine.h"
#include "OutsideTools.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "ui/MenuTable.h"
#include "ui/PlaceControl.h"
#include "ui/TFileListBox.h"
#include "ui/TListBox.h"
#include "ui/TMenuItem.h"
#include "ui/TPageControl.h"
#include "ui/TPopupMenu.h"
#include "ui/TScreen.h"
#include "ui/TTabSheet.h"
#include "ui/WinSplit.h"

TForm3* Form3 = nullptr;

// Editor is fixed once, when the window is made, to the target that WorkingEditorTarget returns;
// every insertion and message from this window goes through it.
TForm3::TForm3(TComponent* AOwner) : TForm(AOwner), Editor(&WorkingEditorTarget()) {
  SetName("Form3");
  SetCaption("Code");
  SetBorderStyle(bsSizeToolWin);
  SetBounds(0, 0, 200, 470);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnHide = [this](TObject* sender) { FormHide(sender); };

  // The menus are built before any list because AddModuleList and BuildOpcodeTab attach PopupMenu1
  // and LBPopup; built later, the lists would be given menus that do not exist yet.
  BuildMenus();
  PageControl1 = PlaceAligned<TPageControl>(this, this, "PageControl1", alClient);
  PageControl1->SetMultiLine(true);
  TbShASM = PlaceTabSheet(this, PageControl1, "TbShASM", "ASM Headers");
  FileListBox3 = AddModuleList(TbShASM, "FileListBox3");
  TbShC = PlaceTabSheet(this, PageControl1, "TbShC", "C Style");
  FileListBox4 = AddModuleList(TbShC, "FileListBox4");
  TbShInt = PlaceTabSheet(this, PageControl1, "TbShInt", "Interrupts");
  FileListBox5 = AddModuleList(TbShInt, "FileListBox5");
  TbShLibrary = PlaceTabSheet(this, PageControl1, "TbShLibrary", "Libraries");
  FileListBox6 = AddModuleList(TbShLibrary, "FileListBox6");
  TbShAPI = PlaceTabSheet(this, PageControl1, "TbShAPI", "API");
  FileListBox2 = AddModuleList(TbShAPI, "FileListBox2");
  TbShOpcodes = PlaceTabSheet(this, PageControl1, "TbShOpcodes", "Opcodes");
  BuildOpcodeTab();
  // Of the six tabs, the opcode list is the one shown first, although its tab is added last.
  PageControl1->SetActivePage(TbShOpcodes);
}

// Each module list shows only the *.ins files of one folder, which RefreshModuleLists sets later.
// A double click inserts the file at the editor's caret, and dmAutomatic lets a drag start from
// the list.
TFileListBox* TForm3::AddModuleList(TTabSheet* tab, const char* name) {
  auto* list = PlaceAligned<TFileListBox>(this, tab, name, alClient);
  list->SetMask("*.ins");
  list->SetDragMode(dmAutomatic);
  list->Font()->SetName("Courier New");
  list->Font()->SetHeight(-12);
  list->Font()->SetColor(clBlack);
  list->SetItemHeight(15);
  list->SetPopupMenu(PopupMenu1);
  list->OnDblClick = [this](TObject* sender) { FileListBoxDblClick(sender); };
  return list;
}

void TForm3::BuildOpcodeTab() {
  ListBox1 = PlaceAligned<TListBox>(this, TbShOpcodes, "ListBox1", alClient);
  ListBox1->SetItemHeight(13);
  ListBox1->SetPopupMenu(LBPopup);
  ListBox1->OnDblClick = [this](TObject* sender) { ListBox1DblClick(sender); };
  WinSplit1 = PlaceControl<TWinSplit>(this, TbShOpcodes, "WinSplit1", 64, 160, 3, 100);
  // The bar controls nothing; behind the list it no longer cuts through the opcode names.
  WinSplit1->SendToBack();
}

void TForm3::BuildMenus() {
  using F = TForm3;
  // Each row binds a member that receives the menu item to the item's name, caption and click
  // handler; MakeMenu builds the popup from the rows in order.
  static constexpr MenuRow<TForm3> kModulePopup[] = {
      {&F::InsertintoCode1, nullptr, "InsertintoCode1", "Insert Module", &F::InsertintoCode1Click},
      {&F::Edit1, nullptr, "Edit1", "Edit Module", &F::Edit1Click},
      {&F::Browse1, nullptr, "Browse1", "Browse Modules", &F::Browse1Click},
  };
  static constexpr MenuRow<TForm3> kOpcodePopup[] = {
      {&F::InsertModule_IDM, nullptr, "InsertModule_IDM", "Insert Module", &F::InsertModule_IDMClick},
      {&F::ViewModule_IDM, nullptr, "ViewModule_IDM", "View Module", &F::ViewModule_IDMClick},
  };
  PopupMenu1 = MakeMenu<TPopupMenu>(*this, "PopupMenu1", kModulePopup);
  LBPopup = MakeMenu<TPopupMenu>(*this, "LBPopup", kOpcodePopup);
}

// PopupComponent is the control the popup was opened over; the cast gives null for any other kind
// of control, and the click handlers then do nothing.
TFileListBox* TForm3::PopupModuleList() const { return dynamic_cast<TFileListBox*>(PopupMenu1->PopupComponent()); }

TListBox* TForm3::PopupOpcodeList() const { return dynamic_cast<TListBox*>(LBPopup->PopupComponent()); }

void TForm3::FileListBoxDblClick(TObject* Sender) {
  if (auto* list = dynamic_cast<TFileListBox*>(Sender)) Editor->InsertFileAtCaret(list->FileName());
}

void TForm3::InsertintoCode1Click(TObject*) {
  if (TFileListBox* list = PopupModuleList()) Editor->InsertFileAtCaret(list->FileName());
}

namespace {

// The tool's parameters: the path as one argument, so a folder with blanks is not split in two;
// nothing for no path.
AnsiString AsOneArgument(const AnsiString& path) { return path.empty() ? path : QuoteCommandLineArgument(path); }

}  // namespace

// Hands the module file to the text editor set in Form1's tool paths, as a single quoted argument.
void TForm3::Edit1Click(TObject*) {
  if (TFileListBox* list = PopupModuleList()) {
    OpenAndReport(Form1->ToolPaths.TextEditorPath, AsOneArgument(list->FileName()), "", list->FileName());
  }
}

// Like Edit1Click, but the folder the list shows goes to the browser tool.
void TForm3::Browse1Click(TObject*) {
  if (TFileListBox* list = PopupModuleList()) {
    OpenAndReport(Form1->ToolPaths.BrowserPath, AsOneArgument(list->Directory()), "", list->Directory());
  }
}

AnsiString TForm3::OpcodeLibraryPath(const char* fileName) const {
  return JoinFilePath(Form1->DirInfo.ModulesDir, fileName);
}

namespace {

// Scans from the last item down, so the last selected item wins when several are selected: with
// items 0 and 2 selected, item 2 is returned.
AnsiString SelectedText(TListBox* list) {
  for (int i = list->Items()->Count() - 1; i >= 0; --i) {
    if (list->Selected(i)) return list->Items()->Strings(i);
  }
  return {};
}

}  // namespace

// Each line of the entry replaces the selection and is followed by a newline, so an entry of lines
// a and b inserts "a\nb\n". Only failures while inserting are caught; errors from opening the
// library propagate whether quiet or not.
void TForm3::InsertSelectedOpcode(TListBox* list, bool quietWhileInserting) {
  AnsiString name = SelectedText(list);
  // A corrupt library raises here and reaches the application object.
  std::unique_ptr<TSourceCode> library =
      OpenCodeLibrary(OpcodeLibraryPath("opcodes.scr"), Form1->AssemblerInfo.CpuName);
  std::vector<AnsiString> lines = CodeLinesOfEntry(*library, name);
  try {
    for (const AnsiString& line : lines) {
      Editor->ReplaceSelection(line);
      Editor->ReplaceSelection("\n");
    }
  } catch (const Exception&) {
    // The double click passes false, so its errors reach the caller; the popup command passes true
    // and drops them, keeping whatever lines were already inserted.
    if (!quietWhileInserting) throw;
  }
}

void TForm3::ListBox1DblClick(TObject*) { InsertSelectedOpcode(ListBox1, false); }

void TForm3::InsertModule_IDMClick(TObject*) {
  if (TListBox* list = PopupOpcodeList()) InsertSelectedOpcode(list, true);
}

// Every selected name goes to the message pane, but only the entry of the last selected name is
// listed after them, because name keeps the last value the loop set.
void TForm3::ViewModule_IDMClick(TObject*) {
  TListBox* list = PopupOpcodeList();
  if (list == nullptr) return;
  AnsiString name;
  for (int i = 0; i < list->Items()->Count(); ++i) {
    if (!list->Selected(i)) continue;
    name = list->Items()->Strings(i);
    Editor->AddMessage(name);
  }
  std::unique_ptr<TSourceCode> library =
      OpenCodeLibrary(OpcodeLibraryPath("Opcodes.scr"), Form1->AssemblerInfo.CpuName);
  for (const AnsiString& line : CodeLinesOfEntry(*library, name)) Editor->AddMessage(line);
}

// The View menu's check mark follows the window's visibility, whether it was shown or hidden from
// the menu or elsewhere.
void TForm3::FormShow(TObject*) { Form1->View_CodeInsertables->SetChecked(true); }

void TForm3::FormHide(TObject*) { Form1->View_CodeInsertables->SetChecked(false); }

// Points the five module lists at their folders from Form1's DirInfo. The opcode list is cleared
// and refilled only when ModulesDir is set; otherwise it keeps its old entries. Any std::exception
// raised here opens the configuration dialog, but library errors never reach it, because
// LoadFromSCR reports them in the message pane instead.
void RefreshModuleLists(TForm3* form) {
  const auto& dirs = Form1->DirInfo;
  try {
    const std::pair<TFileListBox*, const AnsiString*> folders[] = {
        {form->FileListBox2, &dirs.ApiDir}, {form->FileListBox3, &dirs.AsmDir},     {form->FileListBox4, &dirs.CDir},
        {form->FileListBox5, &dirs.IntDir}, {form->FileListBox6, &dirs.LibraryDir},
    };
    for (const auto& [list, folder] : folders) {
      list->SetDirectory(*folder);
    }
    if (!dirs.ModulesDir.empty()) {
      form->ListBox1->Clear();
      LoadFromSCR(JoinFilePath(dirs.ModulesDir, "opcodes.scr"), Form1->AssemblerInfo.CpuName, form->ListBox1,
                  *form->Editor);
    }
  } catch (const std::exception&) {
    Form1->ShowConfigDialog();
  }
}

// Fills the space to the left of the editor window at the same height: with the editor at left
// 200, top 80 and height 400, this window is placed at 0,80 with width 200 and height 400.
void PlaceCodeWindow(TForm* window) {
  // The window ends where the editor window begins: the screen's width less the editor's
  // width would reach over the editor by the editor's right margin.
  window->SetBounds(0, Form2->Top(), Form2->Left(), Form2->Height());
}

// The names are appended in the library's order after anything the list already holds; callers
// that want a fresh list clear it first, as RefreshModuleLists does. The TStringsUpdate object
// stays alive for all the adds.
void LoadFromSCR(const AnsiString& fileName, const AnsiString& owner, TListBox* list, CodeInsertTarget& messages) {
  try {
    std::unique_ptr<TSourceCode> library = OpenCodeLibrary(fileName, owner);
    std::vector<AnsiString> names = CodeEntryNames(*library);
    TStringsUpdate update(*list->Items());
    for (const AnsiString& name : names) list->Items()->Add(name);
  } catch (const std::exception& error) {
    // A corrupt library must not pass unseen: the list stays empty and the pane says why.
    messages.AddMessage(error.what());
  }
}
