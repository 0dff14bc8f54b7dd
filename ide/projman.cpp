// The project manager: the window over the project record and the project logic.
#include "projman.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "OutsideTools.h"
#include "ProjectOpening.h"
#include "ToolbarGlyphs.h"
#include "Unit1.h"
#include "Unit2.h"
#include "add_data.h"
#include "engines/project/ProjectIni.h"
#include "engines/project/ProjectMessageTables.h"
#include "engines/project/ProjectModuleTree.h"
#include "engines/project/ProjectPaths.h"
#include "engines/project/ProjectRecord.h"
#include "engines/project/ProjectResources.h"
#include "os/ProcessCommandLine.h"
#include "rtl/Exception.h"
#include "rtl/FileContent.h"
#include "rtl/TStringList.h"
#include "ui/MenuTable.h"
#include "ui/PlaceControl.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/TBevel.h"
#include "ui/TImageList.h"
#include "ui/TTreeNode.h"
#include "ui/TTreeView.h"
#include "ui/Vcl.h"

TProjectMgr* ProjectMgr = nullptr;

namespace {

// The tabs' texts: plain, in a fixed-pitch font, unwrapped, with both scroll bars.
void ShowAsPlainText(TRichEdit* view) {
  view->SetPlainText(true);
  view->SetWordWrap(false);
  view->SetScrollBars(ssBoth);
  view->SetDefaultFont("Courier New", 10);
}

void FillImages(TImageList* images) {
  for (const TBitmap& picture : ProjectTreePictures()) images->Add(picture);
}

TTreeNode* AddNode(TTreeView* tree, TTreeNode* parent, const AnsiString& text, const AnsiString& carried) {
  TTreeNode* node = tree->Items()->AddChild(parent, text);
  node->SetData(carried);
  return node;
}

void AddModuleNode(TTreeView* tree, TTreeNode* parent, const ModuleTreeNode& from) {
  TTreeNode* node = AddNode(tree, parent, from.Text, from.Carried);
  if (from.ImageIndex != ModuleTreeNode::NotSet) {
    node->SetImageIndex(from.ImageIndex);
    node->SetSelectedIndex(from.ImageIndex);
  }
  for (const ModuleTreeNode& child : from.Children) AddModuleNode(tree, node, child);
}

ProjectRecord CurrentProject() { return ProjectRecordFields::Load(Form1->ProjectInfo); }

// A file the project record names, as the file system should see it.
AnsiString ProjectFileNamed(const AnsiString& stored) {
  return ResolveProjectPath(Form1->ProjectInfo.ProjectFile, stored);
}

TStringList LinesOf(const AnsiString& fileName) {
  TStringList lines;
  lines.LoadFromFile(fileName);
  return lines;
}

// Shows the lines from `first` on.
void ShowLinesFrom(TRichEdit* view, const TStringList& lines, int first) {
  AnsiString text;
  for (int i = first; i < lines.Count(); ++i) text += lines[i] + "\r\n";
  view->Lines()->SetText(text);
}

// Where a tab's controls lie in a sheet of any size, with the margins the form has at its own
// size: the frame of the buttons along the right edge at its width, each button in it at its own
// height and width, and the tree or text (or a tree above a text, sharing the height) filling the
// rest. What does not fit a small window shrinks to nothing rather than past its neighbours.
struct TabLayout {
  static constexpr int kMargin = 8;
  static constexpr int kFrameGap = 2;     // between the views and the frame
  static constexpr int kButtonInset = 6;  // from the frame's left edge
  static constexpr int kViewGap = 6;      // between an upper and a lower view

  TTabSheet* sheet;
  TBevel* frame;
  std::vector<TControl*> buttons;
  TControl* upper;
  TControl* lower;  // nullptr: the upper view takes the whole height

  void Fit() const {
    const int width = sheet->ClientWidth();
    const int height = sheet->ClientHeight();
    const int frameLeft = std::max(0, width - frame->Width());
    frame->SetBounds(frameLeft, 0, frame->Width(), height);
    for (TControl* button : buttons)
      button->SetBounds(frameLeft + kButtonInset, button->Top(), button->Width(), button->Height());
    const int viewWidth = std::max(0, frameLeft - kFrameGap - kMargin);
    const int bottom = std::max(kMargin, height - kMargin);
    if (lower == nullptr) {
      upper->SetBounds(kMargin, kMargin, viewWidth, bottom - kMargin);
      return;
    }
    const int upperHeight = std::max(0, bottom - kMargin - kViewGap) / 2;
    upper->SetBounds(kMargin, kMargin, viewWidth, upperHeight);
    const int lowerTop = kMargin + upperHeight + kViewGap;
    lower->SetBounds(kMargin, lowerTop, viewWidth, std::max(0, bottom - lowerTop));
  }
};

// One step of the refresh: a failure ends that step only, silently.
template <class Step>
void Guarded(Step step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace

TProjectMgr::TProjectMgr(TComponent* AOwner) : TForm(AOwner) {
  SetName("ProjectMgr");
  SetCaption("Project Manager");
  SetFormStyle(fsStayOnTop);
  SetBounds(247, 107, 386, 317);
  Font()->SetName("MS Sans Serif");

  ImageList1 = new TImageList(this);
  ImageList1->SetName("ImageList1");
  FillImages(ImageList1);
  BuildPopups();

  PageControl1 = PlaceControl<TPageControl>(this, this, "PageControl1", 0, 0, 378, 290);
  PageControl1->SetAlign(alClient);
  BuildModuleTab();
  BuildDataTab();
  BuildResourceTab();
  BuildMessageTab();
  MakeRoomForCaptions();
  FollowWindowSize();
  PageControl1->SetActivePage(ModuleTab);

  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TProjectMgr::BuildModuleTab() {
  ModuleTab = PlaceTabSheet(this, PageControl1, "ModuleTab", "Modules");
  Bevel3 = PlaceControl<TBevel>(this, ModuleTab, "Bevel3", 284, 0, 86, 262);
  ModuleTreeView = PlaceControl<TTreeView>(this, ModuleTab, "ModuleTreeView", 8, 8, 274, 246);
  ModuleTreeView->SetImages(ImageList1);
  ModuleTreeView->SetStateImages(ImageList1);
  ModuleTreeView->SetPopupMenu(ModPopup);
  EditButton = PlaceCaptioned<TButton>(this, ModuleTab, "EditButton", 290, 8, 75, 25, "Edit");
  EditButton->OnClick = [this](TObject* sender) { EditButtonClick(sender); };
  AddButton = PlaceCaptioned<TButton>(this, ModuleTab, "AddButton", 290, 40, 75, 25, "Add");
  AddButton->OnClick = [this](TObject* sender) { AddButtonClick(sender); };
  DeleteButton = PlaceCaptioned<TButton>(this, ModuleTab, "DeleteButton", 290, 72, 75, 25, "Delete");
  DeleteButton->OnClick = [this](TObject* sender) { DeleteButtonClick(sender); };
  DeleteButton->SetEnabled(false);
}

void TProjectMgr::BuildDataTab() {
  DataTab = PlaceTabSheet(this, PageControl1, "DataTab", "Global Data");
  Bevel4 = PlaceControl<TBevel>(this, DataTab, "Bevel4", 284, 0, 86, 262);
  GlobalDataEdit = PlaceControl<TRichEdit>(this, DataTab, "GlobalDataEdit", 8, 8, 274, 246);
  ShowAsPlainText(GlobalDataEdit);
  GlobalDataEdit->SetPopupMenu(DataPopup);
  AddDataButton = PlaceCaptioned<TButton>(this, DataTab, "AddDataButton", 290, 8, 75, 25, "Add Data");
  AddDataButton->OnClick = [this](TObject* sender) { AddDataButtonClick(sender); };
  Button8 = PlaceCaptioned<TButton>(this, DataTab, "Button8", 290, 40, 75, 25, "Save");
  Button8->OnClick = [this](TObject* sender) { Button8Click(sender); };
}

void TProjectMgr::BuildResourceTab() {
  ResourceTab = PlaceTabSheet(this, PageControl1, "ResourceTab", "Resources");
  Bevel2 = PlaceControl<TBevel>(this, ResourceTab, "Bevel2", 284, 0, 86, 262);
  ResourceTreeView = PlaceControl<TTreeView>(this, ResourceTab, "ResourceTreeView", 8, 8, 274, 120);
  ResourceTreeView->SetImages(ImageList1);
  ResourceTreeView->SetPopupMenu(ResPopup);
  ResourceEdit = PlaceControl<TRichEdit>(this, ResourceTab, "ResourceEdit", 8, 134, 274, 120);
  ShowAsPlainText(ResourceEdit);
  ResourceEdit->SetReadOnly(true);
  Button5 = PlaceCaptioned<TButton>(this, ResourceTab, "Button5", 290, 8, 75, 25, "View");
  Button5->OnClick = [this](TObject* sender) { Button5Click(sender); };
  Button6 = PlaceCaptioned<TButton>(this, ResourceTab, "Button6", 290, 40, 75, 25, "Add");
  Button6->OnClick = [this](TObject* sender) { Button6Click(sender); };
}

void TProjectMgr::BuildMessageTab() {
  MessageTab = PlaceTabSheet(this, PageControl1, "MessageTab", "Message Dispatcher");
  Bevel1 = PlaceControl<TBevel>(this, MessageTab, "Bevel1", 284, 0, 86, 262);
  MessageTreeView = PlaceControl<TTreeView>(this, MessageTab, "MessageTreeView", 8, 8, 274, 120);
  MessageTreeView->SetPopupMenu(MessPopup);
  MessageTabEdit = PlaceControl<TRichEdit>(this, MessageTab, "MessageTabEdit", 8, 134, 274, 120);
  ShowAsPlainText(MessageTabEdit);
  MessageTabEdit->SetReadOnly(true);
  ViewButton = PlaceCaptioned<TButton>(this, MessageTab, "ViewButton", 290, 8, 75, 25, "View Handler");
  ViewButton->OnClick = [this](TObject* sender) { ViewButtonClick(sender); };
}

// The window was laid out for a narrower font than the one used here. The column of buttons
// takes the width of its widest caption, the tabs get the width they need side by side, and the
// window grows by both; each tab then lays itself out for its new size.
void TProjectMgr::MakeRoomForCaptions() {
  constexpr int kTabsMargin = 8;
  const std::initializer_list<TControl*> buttons = {EditButton, AddButton, DeleteButton, AddDataButton,
                                                    Button8,    Button5,   Button6,      ViewButton};
  int buttonWidth = EditButton->Width();
  for (TControl* button : buttons) buttonWidth = std::max(buttonWidth, CaptionWidth(button));
  const int widerButtons = buttonWidth - EditButton->Width();
  const int widerTabs = std::max(0, PageControl1->TabsWidth() + kTabsMargin - (PageControl1->Width() + widerButtons));
  if (widerButtons == 0 && widerTabs == 0) return;
  for (TControl* button : buttons) Widen(button, widerButtons);
  for (TControl* bevel : std::initializer_list<TControl*>{Bevel1, Bevel2, Bevel3, Bevel4}) Widen(bevel, widerButtons);
  SetBounds(Left(), Top(), Width() + widerButtons + widerTabs, Height());
}

// The trees and texts follow the window's size, and the buttons its right edge.
void TProjectMgr::FollowWindowSize() {
  const TabLayout tabs[] = {
      {ModuleTab, Bevel3, {EditButton, AddButton, DeleteButton}, ModuleTreeView, nullptr},
      {DataTab, Bevel4, {AddDataButton, Button8}, GlobalDataEdit, nullptr},
      {ResourceTab, Bevel2, {Button5, Button6}, ResourceTreeView, ResourceEdit},
      {MessageTab, Bevel1, {ViewButton}, MessageTreeView, MessageTabEdit},
  };
  for (const TabLayout& tab : tabs) {
    tab.sheet->OnResize = [tab](TObject*) { tab.Fit(); };
    tab.Fit();
  }
}

void TProjectMgr::BuildPopups() {
  using F = TProjectMgr;
  static constexpr MenuRow<TProjectMgr> kModulePopup[] = {
      {&F::Edit1, nullptr, "Edit1", "Edit", &F::Edit1Click},
      {nullptr, nullptr, "", "-"},
      {&F::Add1, nullptr, "Add1", "Add", nullptr, StartsDisabled},
      {&F::Delete1, nullptr, "Delete1", "Delete", nullptr, StartsDisabled},
      {nullptr, nullptr, "", "-"},
      {&F::ModPopup_Refresh_IDM, nullptr, "ModPopup_Refresh_IDM", "Refresh", &F::ModPopup_Refresh_IDMClick},
  };
  static constexpr MenuRow<TProjectMgr> kResourcePopup[] = {
      {&F::ResPopup_View_IDM, nullptr, "ResPopup_View_IDM", "View", &F::ResPopup_View_IDMClick},
      {&F::ResPopup_Refresh_IDM, nullptr, "ResPopup_Refresh_IDM", "Refresh", &F::ResPopup_Refresh_IDMClick},
  };
  static constexpr MenuRow<TProjectMgr> kDataPopup[] = {
      {&F::DataPopup_Add_IDM, nullptr, "DataPopup_Add_IDM", "Add Data", &F::DataPopup_Add_IDMClick},
      {&F::DataPopup_Save_IDM, nullptr, "DataPopup_Save_IDM", "Save", &F::DataPopup_Save_IDMClick},
      {nullptr, nullptr, "", "-"},
      {&F::DataPopup_Refresh_IDM, nullptr, "DataPopup_Refresh_IDM", "Refresh", &F::DataPopup_Refresh_IDMClick},
  };
  static constexpr MenuRow<TProjectMgr> kMessagePopup[] = {
      {&F::MessPopup_View_IDM, nullptr, "MessPopup_View_IDM", "View", &F::MessPopup_View_IDMClick},
      {&F::MessPopup_Refresh_IDM, nullptr, "MessPopup_Refresh_IDM", "Refresh", &F::MessPopup_Refresh_IDMClick},
  };
  ModPopup = MakeMenu<TPopupMenu>(*this, "ModPopup", kModulePopup);
  ResPopup = MakeMenu<TPopupMenu>(*this, "ResPopup", kResourcePopup);
  DataPopup = MakeMenu<TPopupMenu>(*this, "DataPopup", kDataPopup);
  MessPopup = MakeMenu<TPopupMenu>(*this, "MessPopup", kMessagePopup);
}

// Showing and refreshing -----------------------------------------------------------------------

void TProjectMgr::FormShow(TObject*) {
  RefreshProject();
  PageControl1->SetActivePage(ModuleTab);
}

void TProjectMgr::ShowRefreshed() {
  if (!Visible()) {
    Show();
    return;
  }
  RefreshProject();
  BringToFront();
}

void TProjectMgr::RefreshProject() {
  bool reloadData = false;
  try {
    reloadData = AskToSaveGlobalData();
  } catch (const EAbort&) {
    // The user chose not to overwrite newer content: the edits stay.
  } catch (const Exception& e) {
    // The user asked to save and it failed: keep the edits, and say why.
    Application->ShowException(e);
  }
  ClearTrees();
  if (reloadData) Guarded([this] { LoadGlobalData(); });
  Guarded([this] { BuildModuleTree(); });
  Guarded([this] { BuildResourceTree(); });
  Guarded([this] { BuildMessageTree(); });
}

void TProjectMgr::ClearTrees() {
  ModuleTreeView->Items()->Clear();
  MessageTreeView->Items()->Clear();
  ResourceTreeView->Items()->Clear();
  ResourceEdit->Lines()->Clear();
}

void TProjectMgr::LoadGlobalData() {
  GlobalDataEdit->Lines()->Clear();
  GlobalDataEdit->SetModified(false);
  m_globalDataFile = ProjectFileNamed(Form1->ProjectInfo.MainDataFile);
  m_globalDataWriteCleared = false;
  m_globalDataOnDisk.clear();  // a file that cannot be read leaves nothing to compare with
  m_globalDataOnDisk = LoadWholeFile(m_globalDataFile);
  GlobalDataEdit->LoadBytes(m_globalDataOnDisk);
  GlobalDataEdit->SetModified(false);
}

void TProjectMgr::BuildModuleTree() {
  for (const ModuleTreeNode& node : ProjectModuleTree::Build(CurrentProject())) {
    AddModuleNode(ModuleTreeView, nullptr, node);
  }
}

void TProjectMgr::BuildResourceTree() {
  std::array<TTreeNode*, ProjectResources::kGroupCount> groups{};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    groups[i] = AddNode(ResourceTreeView, nullptr, ProjectResources::GroupNames()[i], "");
  }
  auto grouped = ProjectResources::Group(LinesOf(ProjectFileNamed(Form1->ProjectInfo.RcFile)));
  for (std::size_t i = 0; i < groups.size(); ++i) {
    for (const AnsiString& statement : grouped[i]) AddNode(ResourceTreeView, groups[i], statement, statement);
  }
}

void TProjectMgr::BuildMessageTree() {
  for (const MessageTable& table :
       ProjectMessageTables::Parse(LinesOf(ProjectFileNamed(Form1->ProjectInfo.MainProcFile)))) {
    TTreeNode* tableNode = AddNode(MessageTreeView, nullptr, table.Name, "");
    for (const MessageEntry& entry : table.Entries) {
      TTreeNode* messageNode = AddNode(MessageTreeView, tableNode, entry.Message, entry.Handler);
      AddNode(MessageTreeView, messageNode, entry.Handler, entry.Handler);
    }
  }
}

// The global data -------------------------------------------------------------------------------

bool TProjectMgr::GlobalDataModified() const { return GlobalDataEdit->Modified(); }

bool TProjectMgr::AskToSaveGlobalData() {
  if (!GlobalDataModified()) return true;
  int answer = Application->MessageBox("Save changes to " + m_globalDataFile + " ?", "Confirmation",
                                       MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) {
    Button8Click(this);
  } else {
    GlobalDataEdit->SetModified(false);
  }
  return true;
}

void TProjectMgr::AppendGlobalDataLine(const AnsiString& line) {
  GlobalDataEdit->Lines()->Add(line);
  // Said outright: the line is an edit whether or not the control counts text set by code as one.
  GlobalDataEdit->SetModified(true);
}

bool TProjectMgr::GlobalDataChangedOnDisk() const {
  const Result<AnsiString> bytes = ReadWholeFile(m_globalDataFile);
  return bytes && *bytes != m_globalDataOnDisk;
}

void TProjectMgr::Button8Click(TObject*) {
  if (!m_globalDataWriteCleared) {
    ConfirmWriteOfProjectFile(Form1->ProjectInfo.ProjectFile, m_globalDataFile);
    m_globalDataWriteCleared = true;
  }
  if (GlobalDataChangedOnDisk() &&
      Application->MessageBox(m_globalDataFile + " changed on disk since it was loaded; overwrite it with the "
                                                 "Global Data text?",
                              "Confirmation", MB_YESNO | MB_ICONQUESTION) != IDYES) {
    throw EAbort();
  }
  AnsiString bytes = GlobalDataEdit->SaveBytes();
  try {
    WriteFileAtomically(m_globalDataFile, bytes);
  } catch (const EWriteError&) {
    // Whichever step of the atomic save failed, the user learns which file could not be made.
    throw EFCreateError("Cannot create file " + m_globalDataFile);
  }
  m_globalDataOnDisk = std::move(bytes);
  GlobalDataEdit->SetModified(false);
}

void TProjectMgr::AddDataButtonClick(TObject*) { AddDataForm->Show(); }

// Modules ---------------------------------------------------------------------------------------

AnsiString TProjectMgr::SelectedText(const TTreeView* tree) {
  TTreeNode* node = tree->Selected();
  return node != nullptr ? node->Data() : AnsiString();
}

void TProjectMgr::EditButtonClick(TObject*) {
  AnsiString file = SelectedText(ModuleTreeView);
  if (!file.empty()) OpenProjectModule(file);
}

void TProjectMgr::AddButtonClick(TObject*) {
  TOpenDialog* dialog = Form1->FileOpenDlg;
  dialog->SetFilter(
      "Asm source files (*.asm)|*.ASM|Header files (*.inc)|*.INC|Project files (*.ini)|*.INI|Resource files "
      "(*.rc)|*.RC");
  dialog->SetFileName("");
  if (!dialog->Execute()) return;
  ProjectRecord project = CurrentProject();
  ProjectIni::AddModule(project, dialog->FileName());
  ProjectRecordFields::StoreOpened(project, Form1->ProjectInfo);
  RefreshProject();
}

void TProjectMgr::DeleteButtonClick(TObject*) {}

// Resources and message handlers ----------------------------------------------------------------

void TProjectMgr::Button5Click(TObject*) {
  // A project without a resource script has nothing to show here.
  if (Form1->ProjectInfo.RcFile.empty()) return;
  AnsiString statement = SelectedText(ResourceTreeView);
  ResourceEdit->Lines()->Clear();
  TStringList script = LinesOf(ProjectFileNamed(Form1->ProjectInfo.RcFile));
  ShowLinesFrom(ResourceEdit, script, std::max(FindLineIgnoringCase(script, statement), 0));
}

void TProjectMgr::Button6Click(TObject*) {
  // Quoted, so a script in a folder with blanks reaches the resource editor as one argument.
  const AnsiString script = ProjectFileNamed(Form1->ProjectInfo.RcFile);
  OpenAndReport(Form1->ToolPaths.ResEditorPath, QuoteCommandLineArgument(script, QuoteWhen::Always), "", script);
}

void TProjectMgr::ViewButtonClick(TObject*) {
  AnsiString handler = SelectedText(MessageTreeView);
  if (handler.empty()) return;
  MessageTabEdit->Lines()->Clear();
  TStringList module = LinesOf(ProjectFileNamed(Form1->ProjectInfo.MainProcFile));
  int label = ProjectMessageTables::FindHandlerLabel(module, handler);
  ShowLinesFrom(MessageTabEdit, module, std::max(label, 0));
  if (label < 0) MessageTabEdit->Lines()->Add("Not Found!");
}
