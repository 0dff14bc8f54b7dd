// The main window: its form description, start-up check, closing, the forwarding of the page
// and edit commands to the first editor window, the project, Run, Tools and View commands, the
// palette's code blocks and the small dialogs.
#include "Unit1.h"

#include "AppSettingsFile.h"
#include "BuildCommands.h"
#include "CodeBlockInsertion.h"
#include "ContribFrm.h"
#include "FileCompareForm1.h"
#include "FileFindForm1.h"
#include "NewItems.h"
#include "OutsideTools.h"
#include "ProjectOpening.h"
#include "SplashForm.h"
#include "Unit2.h"
#include "Unit3.h"
#include "projman.h"
#include "rtl/TStringList.h"
#include "ui/ToolbarEditor.h"
#include "rtl/SysUtils.h"
#include "ui/Vcl.h"

TForm1* Form1 = nullptr;

namespace {

// The main window asks for this height; its tracking limit keeps it at kMaxMainWindowHeight.
constexpr int kRequestedHeight = 500;
constexpr int kMaxMainWindowHeight = 110;

template <class Form>
TNotifyEvent Handler(Form* form, void (Form::*method)(TObject*)) {
  return [form, method](TObject* sender) { (form->*method)(sender); };
}

TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const char* name, const char* caption,
                   TNotifyEvent onClick = nullptr) {
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  item->OnClick = std::move(onClick);
  parent->Add(item);
  return item;
}

TMenuItem* AddSeparator(TComponent* owner, TMenuItem* parent, const char* name) {
  return AddItem(owner, parent, name, "-");
}

// Shows a dialog modally and deletes it, also when an exception leaves the modal loop.
template <class Dialog>
void ShowModalDialog(TComponent* owner) {
  std::unique_ptr<Dialog> dialog(new Dialog(owner));
  dialog->ShowModal();
}

}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form1");
  SetCaption("Orrery+");
  SetBounds(204, 115, 553, 137);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  BuildMenus();
  BuildToolbarStrip();
  FileOpenDlg = new TOpenDialog(this);
  FileOpenDlg->SetName("FileOpenDlg");
  FileOpenDlg->SetOptions(ofOverwritePrompt | ofFileMustExist);
  BuildToolbarEditor();

  OnShow = Handler(this, &TForm1::FormShow);
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  SetVisible(true);
}

TForm1::~TForm1() = default;

void TForm1::BuildMenus() {
  MainMenu1 = new TMainMenu(this);
  MainMenu1->SetName("MainMenu1");
  TMenuItem* bar = MainMenu1->Items();

  File_ = AddItem(this, bar, "File_", "File");
  File_New = AddItem(this, File_, "File_New", "New...", Handler(this, &TForm1::File_NewClick));
  File_NewProject =
      AddItem(this, File_, "File_NewProject", "New Project", Handler(this, &TForm1::File_NewProjectClick));
  File_NewApplication = AddItem(this, File_, "File_NewApplication", "New Application");
  File_NewApplication->SetEnabled(false);
  File_NewResource = AddItem(this, File_, "File_NewResource", "New Resource");
  File_NewResource->SetEnabled(false);
  File_NewUnit = AddItem(this, File_, "File_NewUnit", "New Unit", Handler(this, &TForm1::File_NewUnitClick));
  AddSeparator(this, File_, "MenuItem2");
  File_Open = AddItem(this, File_, "File_Open", "Open...", Handler(this, &TForm1::File_OpenClick));
  File_OpenProject =
      AddItem(this, File_, "File_OpenProject", "Open Project...", Handler(this, &TForm1::File_OpenProjectClick));
  File_Reopen = AddItem(this, File_, "File_Reopen", "Reopen");
  File_Reopen->SetEnabled(false);
  AddItem(this, File_Reopen, "", "");
  AddSeparator(this, File_, "MenuItem3");
  File_Save = AddItem(this, File_, "File_Save", "Save", Handler(this, &TForm1::File_SaveClick));
  File_SaveAs = AddItem(this, File_, "File_SaveAs", "Save As...", Handler(this, &TForm1::File_SaveAsClick));
  File_SaveProjectAs = AddItem(this, File_, "File_SaveProjectAs", "Save Project As...");
  File_SaveProjectAs->SetEnabled(false);
  File_SaveAll = AddItem(this, File_, "File_SaveAll", "Save All", Handler(this, &TForm1::File_SaveAllClick));
  AddSeparator(this, File_, "MenuItem4");
  File_Close = AddItem(this, File_, "File_Close", "Close", Handler(this, &TForm1::File_CloseClick));
  File_CloseProject_IDM = AddItem(this, File_, "File_CloseProject_IDM", "CloseProject",
                                  Handler(this, &TForm1::File_CloseProject_IDMClick));
  File_CloseAll = AddItem(this, File_, "File_CloseAll", "Close All", Handler(this, &TForm1::File_CloseAllClick));
  AddSeparator(this, File_, "MenuItem5");
  File_Print = AddItem(this, File_, "File_Print", "Print...", Handler(this, &TForm1::File_PrintClick));
  AddSeparator(this, File_, "N6");
  File_Exit = AddItem(this, File_, "File_Exit", "Exit", Handler(this, &TForm1::File_ExitClick));

  Edit_ = AddItem(this, bar, "Edit_", "Edit");
  Edit_Undo = AddItem(this, Edit_, "Edit_Undo", "Undo", Handler(this, &TForm1::Edit_UndoClick));
  Edit_Redo = AddItem(this, Edit_, "Edit_Redo", "Redo", Handler(this, &TForm1::Edit_RedoClick));
  Edit_Redo->SetEnabled(false);
  AddSeparator(this, Edit_, "N9");
  Edit_Cut = AddItem(this, Edit_, "Edit_Cut", "Cut", Handler(this, &TForm1::Edit_CutClick));
  Edit_Copy = AddItem(this, Edit_, "Edit_Copy", "Copy", Handler(this, &TForm1::Edit_CopyClick));
  Edit_Paste = AddItem(this, Edit_, "Edit_Paste", "Paste", Handler(this, &TForm1::Edit_PasteClick));
  Edit_Delete = AddItem(this, Edit_, "Edit_Delete", "Delete", Handler(this, &TForm1::Edit_DeleteClick));
  Edit_SelectAll = AddItem(this, Edit_, "Edit_SelectAll", "Select All", Handler(this, &TForm1::Edit_SelectAllClick));
  AddSeparator(this, Edit_, "N7");

  View_ = AddItem(this, bar, "View_", "View");
  View_EditorWindow =
      AddItem(this, View_, "View_EditorWindow", "Editor Window", Handler(this, &TForm1::View_EditorWindowClick));
  View_EditorWindow->SetChecked(true);
  View_CodeInsertables = AddItem(this, View_, "View_CodeInsertables", "Code Insertables",
                                 Handler(this, &TForm1::View_CodeInsertablesClick));
  View_CodeInsertables->SetChecked(true);
  AddSeparator(this, View_, "MenuItem7");
  View_Toolbar = AddItem(this, View_, "View_Toolbar", "Toolbar", Handler(this, &TForm1::View_ComponentPaletteClick));
  View_Toolbar->SetChecked(true);
  View_ComponentPalette = AddItem(this, View_, "View_ComponentPalette", "Component Palette",
                                  Handler(this, &TForm1::View_ComponentPaletteClick));
  View_ComponentPalette->SetChecked(true);
  View_ProjMan_IDM =
      AddItem(this, View_, "View_ProjMan_IDM", "Project Manager", Handler(this, &TForm1::View_ProjMan_IDMClick));
  View_NewEditorWindow = AddItem(this, View_, "View_NewEditorWindow", "New Editor Window",
                                 Handler(this, &TForm1::View_NewEditorWindowClick));
  View_NoWhistles = AddItem(this, View_, "View_NoWhistles", "No Whistles", Handler(this, &TForm1::View_NoWhistlesClick));
  View_MessageWindow =
      AddItem(this, View_, "View_MessageWindow", "MessageWindow", Handler(this, &TForm1::View_MessageWindowClick));
  // The message pane shows from the start, with its splitter, and the item says so.
  View_MessageWindow->SetChecked(true);

  Search_ = AddItem(this, bar, "Search_", "Search");
  Search_Find = AddItem(this, Search_, "Search_Find", "Find...", Handler(this, &TForm1::Search_FindClick));
  Search_Replace = AddItem(this, Search_, "Search_Replace", "Replace...", Handler(this, &TForm1::Search_ReplaceClick));
  Search_SearchAgain =
      AddItem(this, Search_, "Search_SearchAgain", "Search Again", Handler(this, &TForm1::Search_SearchAgainClick));
  AddSeparator(this, Search_, "N2");
  Search_FileFind = AddItem(this, Search_, "Search_FileFind", "File Find", Handler(this, &TForm1::Search_FileFindClick));
  Search_FileCompare_IDM = AddItem(this, Search_, "Search_FileCompare_IDM", "File Compare",
                                   Handler(this, &TForm1::Search_FileCompare_IDMClick));

  Run = AddItem(this, bar, "Run", "Run");
  Run_Run = AddItem(this, Run, "Run_Run", "Run");
  Run_Run->SetEnabled(false);
  Run_CommandLine =
      AddItem(this, Run, "Run_CommandLine", "Command Line...", Handler(this, &TForm1::Run_CommandLineClick));
  AddSeparator(this, Run, "N8");
  Run_Compile = AddItem(this, Run, "Run_Compile", "Compile...", Handler(this, &TForm1::Run_CompileClick));
  Run_Link = AddItem(this, Run, "Run_Link", "Link...", Handler(this, &TForm1::Run_LinkClick));
  Run_Make = AddItem(this, Run, "Run_Make", "Make...", Handler(this, &TForm1::Run_MakeClick));

  Tools_ = AddItem(this, bar, "Tools_", "Tools");
  Tools_ConfigureTools =
      AddItem(this, Tools_, "Tools_ConfigureTools", "Configure Tools", Handler(this, &TForm1::Tools_ConfigureToolsClick));
  AddSeparator(this, Tools_, "N5");
  Tools_Calculator =
      AddItem(this, Tools_, "Tools_Calculator", "Calculator", Handler(this, &TForm1::Tools_CalculatorClick));
  Tools_HexEditor = AddItem(this, Tools_, "Tools_HexEditor", "Hex Editor", Handler(this, &TForm1::Tools_HexEditorClick));
  Tools_TextEditor =
      AddItem(this, Tools_, "Tools_TextEditor", "TextEditor", Handler(this, &TForm1::Tools_TextEditorClick));
  Tools_ResourceEditor = AddItem(this, Tools_, "Tools_ResourceEditor", "Resource Editor",
                                 Handler(this, &TForm1::Tools_ResourceEditorClick));
  AddSeparator(this, Tools_, "N4");
  Tools_Debug_ = AddItem(this, Tools_, "Tools_Debug_", "Debug");
  Tools_Disassemble_ = AddItem(this, Tools_, "Tools_Disassemble_", "Disassemble");
  for (int i = 1; i <= 5; ++i) {
    // The tool submenus' items stay hidden, disabled and without caption until they are filled.
    struct ToolSubmenu {
      TMenuItem* menu;
      const char* prefix;
      void (TForm1::*onClick)(TObject*);
    };
    for (auto [submenu, prefix, onClick] : {ToolSubmenu{Tools_Debug_, "Tools_Debug_Debug", &TForm1::Tools_Debug_DebugClick},
                                            ToolSubmenu{Tools_Disassemble_, "Tools_Debug_Disassemble",
                                                        &TForm1::Tools_Debug_DisassembleClick}}) {
      TMenuItem* item = AddItem(this, submenu, (prefix + std::to_string(i)).c_str(), "", Handler(this, onClick));
      item->SetEnabled(false);
      item->SetVisible(false);
    }
  }
  Tools_Dumpbin_ = AddItem(this, Tools_, "Tools_Dumpbin_", "Dumpbin");
  AddDumpMenuItems(*this, *Tools_Dumpbin_);
  AddSeparator(this, Tools_, "N10");
  ProcedureBrowser1 =
      AddItem(this, Tools_, "ProcedureBrowser1", "Procedure Browser", Handler(this, &TForm1::ProcedureBrowser1Click));

  Options = AddItem(this, bar, "Options", "Options");
  Options_ConfigureAssembler = AddItem(this, Options, "Options_ConfigureAssembler", "Configure Assembler",
                                       Handler(this, &TForm1::Options_ConfigureAssemblerClick));
  Options_ConfigureOrrixon = AddItem(this, Options, "Options_ConfigureOrrixon", "Configure Orrery",
                                     Handler(this, &TForm1::Options_ConfigureOrrixonClick));

  Help_ = AddItem(this, bar, "Help_", "Help");
  Help_ASCIITable = AddItem(this, Help_, "Help_ASCIITable", "ASCII Table", Handler(this, &TForm1::Help_ASCIITableClick));
  Help_Opcodes = AddItem(this, Help_, "Help_Opcodes", "Opcodes", Handler(this, &TForm1::Help_OpcodesClick));
  Help_Win32API = AddItem(this, Help_, "Help_Win32API", "Win32 API", Handler(this, &TForm1::Help_Win32APIClick));
  Help_Contributors =
      AddItem(this, Help_, "Help_Contributors", "Contributors...", Handler(this, &TForm1::Help_ContributorsClick));
  AddSeparator(this, Help_, "N3");
  Help_About = AddItem(this, Help_, "Help_About", "About", Handler(this, &TForm1::Help_AboutClick));

  SetMenu(MainMenu1);
}

AnsiString TForm1::ProgramFolder() const { return ExtractFilePath(Application->ExeName()); }

// ---- Start-up -----------------------------------------------------------------------------

int TForm1::LoadAllSettings() {
  int code = 0;
  if (ReadAppSettings() == 0) code = 1;
  if (LoadSplitterFromIni() == 0) code = 2;
  if (LoadButtonsFromIni() == 0) code = 3;
  LoadToolMenus();
  return code;
}

int TForm1::StartupIde() {
  int code = LoadAllSettings();
  PlaceEditorWindow(Form2, Height());
  Form2->Show();
  PlaceCodeWindow(Form3);
  Form3->Show();
  RefreshModuleLists(Form3);
  return code;
}

int LoadToolMenus() {
  return FillToolMenus(*Form1->Tools_Debug_, *Form1->Tools_Disassemble_, AppIniPath(Application->ExeName()));
}

// ---- Window size and place ----------------------------------------------------------------

void TForm1::FormShow(TObject*) { SetBounds(0, 0, Screen->Width(), kRequestedHeight); }

void TForm1::WMGetMinMaxInfo(TMinMaxInfo& info) { info.ptMaxTrackSize = {Screen->Width(), kMaxMainWindowHeight}; }

void TForm1::GetMinMaxInfo(TMinMaxInfo& info) {
  TForm::GetMinMaxInfo(info);
  WMGetMinMaxInfo(info);
}

// ---- Closing ------------------------------------------------------------------------------

void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
  // Every editor window, the first and each further one, may still hold modified pages: each
  // asks about them before the program ends, and a Cancel keeps the program running.
  for (int i = 0; i < Screen->FormCount() && CanClose; ++i) {
    if (auto* editor = dynamic_cast<TForm2*>(Screen->Forms(i))) CanClose = editor->CloseQuery();
  }
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  SaveSplitterToIni();
  SaveButtonsToIni();
}

// ---- File, Edit and Search: the first editor window does the work -------------------------

void TForm1::File_NewClick(TObject*) { ShowModalDialog<TNewItemsForm>(this); }
void TForm1::File_NewUnitClick(TObject*) { Form2->NewPage(); }
void TForm1::File_NewProjectClick(TObject*) { NewProjectCommand(); }
void TForm1::File_OpenProjectClick(TObject*) { OpenProjectCommand(*this, *FileOpenDlg); }
void TForm1::File_CloseProject_IDMClick(TObject*) { CloseProjectCommand(*this); }
void TForm1::OpenProject(AnsiString FileName) { ::OpenProject(*this, FileName); }
void TForm1::File_OpenClick(TObject*) { Form2->OpenCommand(); }
void TForm1::File_SaveClick(TObject*) { Form2->SaveCommand(); }
void TForm1::File_SaveAsClick(TObject*) { Form2->SaveAsCommand(); }
void TForm1::File_SaveAllClick(TObject*) { Form2->SaveAllPages(); }
void TForm1::File_CloseClick(TObject*) { Form2->ClosePage(); }
void TForm1::File_CloseAllClick(TObject*) { Form2->CloseAllPages(); }
void TForm1::File_PrintClick(TObject*) { Form2->PrintCommand(); }
void TForm1::File_ExitClick(TObject*) { Close(); }

void TForm1::Edit_UndoClick(TObject*) { Form2->UndoCommand(); }
void TForm1::Edit_RedoClick(TObject*) {}
void TForm1::Edit_CutClick(TObject*) { Form2->CutCommand(); }
void TForm1::Edit_CopyClick(TObject*) { Form2->CopyCommand(); }
void TForm1::Edit_PasteClick(TObject*) { Form2->PasteCommand(); }
void TForm1::Edit_DeleteClick(TObject*) { Form2->DeleteCommand(); }
void TForm1::Edit_SelectAllClick(TObject*) { Form2->SelectAllCommand(); }

void TForm1::Search_FindClick(TObject*) { Form2->FindCommand(); }
void TForm1::Search_ReplaceClick(TObject*) { Form2->ReplaceCommand(); }
void TForm1::Search_SearchAgainClick(TObject*) { Form2->SearchAgainCommand(); }
void TForm1::Search_FileFindClick(TObject*) { FileFindForm->Show(); }
void TForm1::Search_FileCompare_IDMClick(TObject*) { FileCompareForm->Show(); }

// ---- View ---------------------------------------------------------------------------------

void TForm1::View_EditorWindowClick(TObject*) {
  View_EditorWindow->SetChecked(!View_EditorWindow->Checked());
  Form2->SetVisible(View_EditorWindow->Checked());
}

void TForm1::View_CodeInsertablesClick(TObject*) {
  View_CodeInsertables->SetChecked(!View_CodeInsertables->Checked());
  Form3->SetVisible(View_CodeInsertables->Checked());
}

void TForm1::View_ProjMan_IDMClick(TObject*) { ProjectMgr->Show(); }

void TForm1::View_NewEditorWindowClick(TObject*) {
  TForm2* editor = nullptr;
  Application->CreateForm(editor);
  PlaceEditorWindow(editor, Height());
  editor->Show();
}

void TForm1::View_MessageWindowClick(TObject*) {
  if (Form2->MessageEdit->Visible())
    Form2->HideMessagePane();
  else
    Form2->ShowMessagePane();
}

void TForm1::StepClientHeightTo(int target) {
  while (ClientHeight() != target) {
    int before = ClientHeight();
    SetClientHeight(before + (target > before ? 1 : -1));
    Application->ProcessMessages();
    if (ClientHeight() == before) break;  // the window system holds the height where it is
  }
}

void TForm1::View_NoWhistlesClick(TObject*) {
  // The animation pumps messages, so the command could arrive again in the middle of it.
  if (m_inNoWhistles) return;
  m_inNoWhistles = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m_inNoWhistles};

  bool leaving = View_NoWhistles->Checked();
  Form3->SetVisible(leaving);
  Panel1->SetVisible(leaving);
  if (leaving) {
    Form2->SetWindowState(wsNormal);
    StepClientHeightTo(SavedClientHeight);
  } else {
    SavedClientHeight = ClientHeight();
    StepClientHeightTo(0);
    Form2->SetWindowState(wsMaximized);
  }
  Form2->SetTop(Height());
  View_NoWhistles->SetChecked(!leaving);
}

// ---- Run and Tools: the build commands and the outside programs -----------------------------

void TForm1::Run_CommandLineClick(TObject*) { RunCommandLine(); }
void TForm1::Run_CompileClick(TObject*) { RunBuildCommand(*this, BuildCommand::Compile); }
void TForm1::Run_LinkClick(TObject*) { RunBuildCommand(*this, BuildCommand::Link); }
void TForm1::Run_MakeClick(TObject*) { RunBuildCommand(*this, BuildCommand::Make); }

void TForm1::Tools_CalculatorClick(TObject*) { StartOutsideTool(*this, OutsideTool::Calculator); }
void TForm1::Tools_HexEditorClick(TObject*) { StartOutsideTool(*this, OutsideTool::HexEditor); }
void TForm1::Tools_TextEditorClick(TObject*) { StartOutsideTool(*this, OutsideTool::TextEditor); }
void TForm1::Tools_ResourceEditorClick(TObject*) { StartOutsideTool(*this, OutsideTool::ResourceEditor); }
void TForm1::ProcedureBrowser1Click(TObject*) { StartOutsideTool(*this, OutsideTool::ProcedureBrowser); }

void TForm1::RunIniTool(const AnsiString& Section, const AnsiString& Key) {
  ::RunIniTool(AppIniPath(Application->ExeName()), Section, Key);
}

void TForm1::Tools_Debug_DebugClick(TObject* Sender) {
  RunToolOfItem(AppIniPath(Application->ExeName()), "External Tools Debuggers", Sender);
}

void TForm1::Tools_Debug_DisassembleClick(TObject* Sender) {
  RunToolOfItem(AppIniPath(Application->ExeName()), "External Tools Disassemblers", Sender);
}

// ---- Component palette ----------------------------------------------------------------------

void TForm1::InsertCodeBlock(const AnsiString& Library, const AnsiString& Block, const AnsiString& Owner) {
  ::InsertCodeBlock({Library, Block, Owner}, ProjectInfo, &ProjectManagerData(), FirstEditorWindow());
}

void TForm1::SpeedButton1Click(TObject*) {
  InsertCodeBlock(DirInfo.ModulesDir + "\\Dialog.scr", "FileOpenDialog", "Win32");
}

void TForm1::SpeedButton2Click(TObject*) {
  InsertCodeBlock(DirInfo.ModulesDir + "\\Dialog.scr", "PrintDialog", "Win32");
}

// ---- Help ---------------------------------------------------------------------------------

void TForm1::Help_ASCIITableClick(TObject*) { OpenHelpFile(*this, HelpFile::AsciiTable); }
void TForm1::Help_OpcodesClick(TObject*) { OpenHelpFile(*this, HelpFile::Opcodes); }
void TForm1::Help_Win32APIClick(TObject*) { OpenHelpFile(*this, HelpFile::Win32Api); }

void TForm1::Help_ContributorsClick(TObject*) { ShowModalDialog<TContributorsFrm>(this); }

void TForm1::Help_AboutClick(TObject*) {
  Application->MessageBox("IDE interface for Orrery+.  Done by the Orrery+ project team.", "Aboutbox",
                          MB_OK | MB_ICONINFORMATION);
}
