// The main window: its form description, start-up check, closing, the forwarding of the page
// and edit commands to the editor window last worked in, the project, Run, Tools and View commands, the
// palette's code blocks and the small dialogs.
#include "Unit1.h"

#include "engines/settings/AppSettingsFile.h"
#include "BuildCommands.h"
#include "CodeInsertBlock.h"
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
#include "rtl/ScopeExit.h"
#include "rtl/TStringList.h"
#include "ui/MenuTable.h"
#include "ui/ToolbarEditor.h"
#include "rtl/SysUtils.h"
#include "ui/Vcl.h"

// LoadToolMenus reaches the menus through this pointer, so it has to point at the created main
// window before that function runs.
TForm1* Form1 = nullptr;

namespace {

// The main window asks for this height; its tracking limit keeps it at kMaxMainWindowHeight.
constexpr int kRequestedHeight = 500;
constexpr int kMaxMainWindowHeight = 110;

// Shows a dialog modally and deletes it, also when an exception leaves the modal loop.
template <class Dialog>
void ShowModalDialog(TComponent* owner) {
  // Each call builds a fresh dialog, and the result of ShowModal is not looked at.
  std::unique_ptr<Dialog> dialog(new Dialog(owner));
  dialog->ShowModal();
}

}  // namespace

// The handlers are attached only after every component exists and before SetVisible(true), so the
// first showing already runs FormShow.
TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form1");
  SetCaption("Orrery+");
  // These bounds last only until the window shows, because FormShow then sets the window to the
  // full screen width and kRequestedHeight.
  SetBounds(204, 115, 553, 137);
  Font()->SetName("MS Sans Serif");
  // A negative font height gives the character height in pixels, not the cell height.
  Font()->SetHeight(-11);
  BuildMenus();
  BuildToolbarStrip();
  FileOpenDlg = new TOpenDialog(this);
  FileOpenDlg->SetName("FileOpenDlg");
  // The same dialog object is handed to OpenProjectCommand for every Open Project.
  FileOpenDlg->SetOptions(ofOverwritePrompt | ofFileMustExist);
  BuildToolbarEditor();

  // The lambdas capture this, so they call the handlers of this form for as long as it lives.
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  SetVisible(true);
}

TForm1::~TForm1() = default;

void TForm1::BuildMenus() {
  using F = TForm1;
  // The tool slots carry both flags together, and their captions are empty.
  constexpr unsigned kUnfilled = StartsDisabled | StartsHidden;
  static constexpr MenuRow<TForm1> kMenuBar[] = {
      {&F::File_, nullptr, "File_", "File"},
      {&F::File_New, &F::File_, "File_New", "New...", &F::File_NewClick},
      {&F::File_NewProject, &F::File_, "File_NewProject", "New Project", &F::File_NewProjectClick},
      {&F::File_NewApplication, &F::File_, "File_NewApplication", "New Application", nullptr, StartsDisabled},
      {&F::File_NewResource, &F::File_, "File_NewResource", "New Resource", nullptr, StartsDisabled},
      {&F::File_NewUnit, &F::File_, "File_NewUnit", "New Unit", &F::File_NewUnitClick},
      {nullptr, &F::File_, "MenuItem2", "-"},
      {&F::File_Open, &F::File_, "File_Open", "Open...", &F::File_OpenClick},
      {&F::File_OpenProject, &F::File_, "File_OpenProject", "Open Project...", &F::File_OpenProjectClick},
      {&F::File_Reopen, &F::File_, "File_Reopen", "Reopen", nullptr, StartsDisabled},
      {nullptr, &F::File_Reopen, "", ""},
      {nullptr, &F::File_, "MenuItem3", "-"},
      {&F::File_Save, &F::File_, "File_Save", "Save", &F::File_SaveClick},
      {&F::File_SaveAs, &F::File_, "File_SaveAs", "Save As...", &F::File_SaveAsClick},
      {&F::File_SaveProjectAs, &F::File_, "File_SaveProjectAs", "Save Project As...", nullptr, StartsDisabled},
      {&F::File_SaveAll, &F::File_, "File_SaveAll", "Save All", &F::File_SaveAllClick},
      {nullptr, &F::File_, "MenuItem4", "-"},
      {&F::File_Close, &F::File_, "File_Close", "Close", &F::File_CloseClick},
      {&F::File_CloseProject_IDM, &F::File_, "File_CloseProject_IDM", "CloseProject", &F::File_CloseProject_IDMClick},
      {&F::File_CloseAll, &F::File_, "File_CloseAll", "Close All", &F::File_CloseAllClick},
      {nullptr, &F::File_, "MenuItem5", "-"},
      {&F::File_Print, &F::File_, "File_Print", "Print...", &F::File_PrintClick},
      {nullptr, &F::File_, "N6", "-"},
      {&F::File_Exit, &F::File_, "File_Exit", "Exit", &F::File_ExitClick},

      {&F::Edit_, nullptr, "Edit_", "Edit"},
      {&F::Edit_Undo, &F::Edit_, "Edit_Undo", "Undo", &F::Edit_UndoClick},
      {&F::Edit_Redo, &F::Edit_, "Edit_Redo", "Redo", &F::Edit_RedoClick, StartsDisabled},
      {nullptr, &F::Edit_, "N9", "-"},
      {&F::Edit_Cut, &F::Edit_, "Edit_Cut", "Cut", &F::Edit_CutClick},
      {&F::Edit_Copy, &F::Edit_, "Edit_Copy", "Copy", &F::Edit_CopyClick},
      {&F::Edit_Paste, &F::Edit_, "Edit_Paste", "Paste", &F::Edit_PasteClick},
      {&F::Edit_Delete, &F::Edit_, "Edit_Delete", "Delete", &F::Edit_DeleteClick},
      {&F::Edit_SelectAll, &F::Edit_, "Edit_SelectAll", "Select All", &F::Edit_SelectAllClick},
      {nullptr, &F::Edit_, "N7", "-"},

      {&F::View_, nullptr, "View_", "View"},
      {&F::View_EditorWindow, &F::View_, "View_EditorWindow", "Editor Window", &F::View_EditorWindowClick,
       StartsChecked},
      {&F::View_CodeInsertables, &F::View_, "View_CodeInsertables", "Code Insertables", &F::View_CodeInsertablesClick,
       StartsChecked},
      {nullptr, &F::View_, "MenuItem7", "-"},
      {&F::View_Toolbar, &F::View_, "View_Toolbar", "Toolbar", &F::View_ComponentPaletteClick, StartsChecked},
      {&F::View_ComponentPalette, &F::View_, "View_ComponentPalette", "Component Palette",
       &F::View_ComponentPaletteClick, StartsChecked},
      {&F::View_ProjMan_IDM, &F::View_, "View_ProjMan_IDM", "Project Manager", &F::View_ProjMan_IDMClick},
      {&F::View_NewEditorWindow, &F::View_, "View_NewEditorWindow", "New Editor Window", &F::View_NewEditorWindowClick},
      {&F::View_NoWhistles, &F::View_, "View_NoWhistles", "No Whistles", &F::View_NoWhistlesClick},
      // The message pane shows from the start, with its splitter, and the item says so.
      {&F::View_MessageWindow, &F::View_, "View_MessageWindow", "MessageWindow", &F::View_MessageWindowClick,
       StartsChecked},

      {&F::Search_, nullptr, "Search_", "Search"},
      {&F::Search_Find, &F::Search_, "Search_Find", "Find...", &F::Search_FindClick},
      {&F::Search_Replace, &F::Search_, "Search_Replace", "Replace...", &F::Search_ReplaceClick},
      {&F::Search_SearchAgain, &F::Search_, "Search_SearchAgain", "Search Again", &F::Search_SearchAgainClick},
      {nullptr, &F::Search_, "N2", "-"},
      {&F::Search_FileFind, &F::Search_, "Search_FileFind", "File Find", &F::Search_FileFindClick},
      {&F::Search_FileCompare_IDM, &F::Search_, "Search_FileCompare_IDM", "File Compare",
       &F::Search_FileCompare_IDMClick},

      {&F::Run, nullptr, "Run", "Run"},
      {&F::Run_Run, &F::Run, "Run_Run", "Run", nullptr, StartsDisabled},
      {&F::Run_CommandLine, &F::Run, "Run_CommandLine", "Command Line...", &F::Run_CommandLineClick},
      {nullptr, &F::Run, "N8", "-"},
      {&F::Run_Compile, &F::Run, "Run_Compile", "Compile...", &F::Run_CompileClick},
      {&F::Run_Link, &F::Run, "Run_Link", "Link...", &F::Run_LinkClick},
      {&F::Run_Make, &F::Run, "Run_Make", "Make...", &F::Run_MakeClick},

      {&F::Tools_, nullptr, "Tools_", "Tools"},
      {&F::Tools_ConfigureTools, &F::Tools_, "Tools_ConfigureTools", "Configure Tools", &F::Tools_ConfigureToolsClick},
      {nullptr, &F::Tools_, "N5", "-"},
      {&F::Tools_Calculator, &F::Tools_, "Tools_Calculator", "Calculator", &F::Tools_CalculatorClick},
      {&F::Tools_HexEditor, &F::Tools_, "Tools_HexEditor", "Hex Editor", &F::Tools_HexEditorClick},
      {&F::Tools_TextEditor, &F::Tools_, "Tools_TextEditor", "TextEditor", &F::Tools_TextEditorClick},
      {&F::Tools_ResourceEditor, &F::Tools_, "Tools_ResourceEditor", "Resource Editor", &F::Tools_ResourceEditorClick},
      {nullptr, &F::Tools_, "N4", "-"},
      // The tool submenus' items stay hidden, disabled and without caption until they are filled.
      {&F::Tools_Debug_, &F::Tools_, "Tools_Debug_", "Debug"},
      {nullptr, &F::Tools_Debug_, "Tools_Debug_Debug1", "", &F::Tools_Debug_DebugClick, kUnfilled},
      {nullptr, &F::Tools_Debug_, "Tools_Debug_Debug2", "", &F::Tools_Debug_DebugClick, kUnfilled},
      {nullptr, &F::Tools_Debug_, "Tools_Debug_Debug3", "", &F::Tools_Debug_DebugClick, kUnfilled},
      {nullptr, &F::Tools_Debug_, "Tools_Debug_Debug4", "", &F::Tools_Debug_DebugClick, kUnfilled},
      {nullptr, &F::Tools_Debug_, "Tools_Debug_Debug5", "", &F::Tools_Debug_DebugClick, kUnfilled},
      {&F::Tools_Disassemble_, &F::Tools_, "Tools_Disassemble_", "Disassemble"},
      {nullptr, &F::Tools_Disassemble_, "Tools_Debug_Disassemble1", "", &F::Tools_Debug_DisassembleClick, kUnfilled},
      {nullptr, &F::Tools_Disassemble_, "Tools_Debug_Disassemble2", "", &F::Tools_Debug_DisassembleClick, kUnfilled},
      {nullptr, &F::Tools_Disassemble_, "Tools_Debug_Disassemble3", "", &F::Tools_Debug_DisassembleClick, kUnfilled},
      {nullptr, &F::Tools_Disassemble_, "Tools_Debug_Disassemble4", "", &F::Tools_Debug_DisassembleClick, kUnfilled},
      {nullptr, &F::Tools_Disassemble_, "Tools_Debug_Disassemble5", "", &F::Tools_Debug_DisassembleClick, kUnfilled},
      {&F::Tools_Dumpbin_, &F::Tools_, "Tools_Dumpbin_", "Dumpbin"},
      {nullptr, &F::Tools_, "N10", "-"},
      {&F::ProcedureBrowser1, &F::Tools_, "ProcedureBrowser1", "Procedure Browser", &F::ProcedureBrowser1Click},

      {&F::Options, nullptr, "Options", "Options"},
      {&F::Options_ConfigureAssembler, &F::Options, "Options_ConfigureAssembler", "Configure Assembler",
       &F::Options_ConfigureAssemblerClick},
      {&F::Options_ConfigureOrrixon, &F::Options, "Options_ConfigureOrrixon", "Configure Orrery",
       &F::Options_ConfigureOrrixonClick},

      {&F::Help_, nullptr, "Help_", "Help"},
      {&F::Help_ASCIITable, &F::Help_, "Help_ASCIITable", "ASCII Table", &F::Help_ASCIITableClick},
      {&F::Help_Opcodes, &F::Help_, "Help_Opcodes", "Opcodes", &F::Help_OpcodesClick},
      {&F::Help_Win32API, &F::Help_, "Help_Win32API", "Win32 API", &F::Help_Win32APIClick},
      {&F::Help_Contributors, &F::Help_, "Help_Contributors", "Contributors...", &F::Help_ContributorsClick},
      {nullptr, &F::Help_, "N3", "-"},
      {&F::Help_About, &F::Help_, "Help_About", "About", &F::Help_AboutClick},
  };
  // The table lists each parent row before its children. Rows with a null first field (the
  // separators, the blank Reopen child and the tool slots) create items that no field keeps.
  // Tools_Dumpbin_ is set only by MakeMenu, so its items can be added only after this call, and
  // the bar is attached last.
  MainMenu1 = MakeMenu<TMainMenu>(*this, "MainMenu1", kMenuBar);
  AddDumpMenuItems(*this, *Tools_Dumpbin_);
  SetMenu(MainMenu1);
}

// ExtractFilePath keeps the trailing separator, so a program at C:\Tools\ide.exe gives C:\Tools\,
// ready for names such as "Buttons.ini" to be appended.
AnsiString TForm1::ProgramFolder() const { return ExtractFilePath(Application->ExeName()); }

// ---- Start-up -----------------------------------------------------------------------------

int TForm1::LoadAllSettings() {
  // Every step runs even after an earlier one fails, and a later failure overwrites the code. For
  // example, missing application settings plus failed buttons give 3, not 1, and 0 means all three
  // loads succeeded. The result of LoadToolMenus does not enter the code.
  int code = 0;
  if (ReadAppSettings() == 0) code = 1;
  if (LoadSplitterFromIni() == 0) code = 2;
  if (LoadButtonsFromIni() == 0) code = 3;
  LoadToolMenus();
  return code;
}

int TForm1::StartupIde() {
  // Settings come first, because the windows placed below depend on what was loaded.
  int code = LoadAllSettings();
  // The windows stand below one another by their frames, which a window manager draws only
  // some time after a window is shown.
  AwaitFrame();
  // The editor window is placed from the main window's outer Height, which is read only after the
  // frame has arrived, so the editor lands below the frame and not under it.
  PlaceEditorWindow(Form2, Height());
  Form2->Show();
  Form2->AwaitFrame();
  // The code window is placed only after the editor window's frame has been awaited, in the same
  // way.
  PlaceCodeWindow(Form3);
  Form3->Show();
  // The module lists are refreshed after the code window is shown.
  RefreshModuleLists(Form3);
  return code;
}

// This function goes through the global Form1 instead of a this pointer, so it can be called from
// outside the class, but only once Form1 is set.
int LoadToolMenus() {
  return FillToolMenus(*Form1->Tools_Debug_, *Form1->Tools_Disassemble_, AppIniPath(Application->ExeName()));
}

// ---- Window size and place ----------------------------------------------------------------

void TForm1::FormShow(TObject*) { SetBounds(0, 0, Screen->Width(), kRequestedHeight); }

// For example, with a frame 30 pixels high, the maximum tracking height becomes 140, so the 500
// that FormShow asks for ends up as 140. The width limit is the screen width.
void TForm1::WMGetMinMaxInfo(TMinMaxInfo& info) {
  // The height limit is the window's own, below a window manager's title bar: counted with the
  // frame it would cut off the bottom of the toolbar strip.
  info.ptMaxTrackSize = {Screen->Width(), kMaxMainWindowHeight + FrameHeight()};
}

// The base class fills the defaults first, and WMGetMinMaxInfo then overrides only the maximum
// tracking size, leaving the other limits as the base set them.
void TForm1::GetMinMaxInfo(TMinMaxInfo& info) {
  TForm::GetMinMaxInfo(info);
  WMGetMinMaxInfo(info);
}

// ---- Closing ------------------------------------------------------------------------------

void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
  // Asked first, so a Cancel leaves the pages as they are too.
  if (ProjectMgr && !ProjectMgr->AskToSaveGlobalData()) {
    // Returning here skips the editor windows, so none of them is asked about its pages.
    CanClose = false;
    return;
  }
  // Every editor window, the first and each further one, may still hold modified pages: each
  // asks about them before the program ends, and a Cancel keeps the program running.
  for (int i = 0; i < Screen->FormCount() && CanClose; ++i) {
    // Forms that are not editor windows fail the cast and are skipped. Because the loop condition
    // tests CanClose, the first editor that refuses stops the loop, and the rest are not asked.
    if (auto* editor = dynamic_cast<TForm2*>(Screen->Forms(i))) CanClose = editor->CloseQuery();
  }
}

// This runs only once FormCloseQuery has let the close go ahead, so a cancelled exit saves
// nothing.
void TForm1::FormClose(TObject*, TCloseAction&) {
  SaveSplitterToIni();
  SaveButtonsToIni();
}

// ---- File, Edit and Search: the editor window last worked in does the work, Close All the first --

void TForm1::File_NewClick(TObject*) { ShowModalDialog<TNewItemsForm>(this); }
// This handler and the other editor commands here use the result of WorkingEditorWindow directly,
// with no null check.
void TForm1::File_NewUnitClick(TObject*) { WorkingEditorWindow()->NewPage(); }
void TForm1::File_NewProjectClick(TObject*) { NewProjectCommand(); }
void TForm1::File_OpenProjectClick(TObject*) { OpenProjectCommand(*this, *FileOpenDlg); }
void TForm1::File_CloseProject_IDMClick(TObject*) { CloseProjectCommand(*this); }
// The :: prefix calls the free function of the same name; without it, this member would call
// itself.
void TForm1::OpenProject(AnsiString FileName) { ::OpenProject(*this, FileName); }
void TForm1::File_OpenClick(TObject*) { WorkingEditorWindow()->OpenCommand(); }
void TForm1::File_SaveClick(TObject*) { WorkingEditorWindow()->SaveCommand(); }
void TForm1::File_SaveAsClick(TObject*) { WorkingEditorWindow()->SaveAsCommand(); }
void TForm1::File_SaveAllClick(TObject*) { WorkingEditorWindow()->SaveAllPages(); }
void TForm1::File_CloseClick(TObject*) { WorkingEditorWindow()->ClosePage(); }
// Close All is the first editor window's, as CloseProject closes that window's pages through it.
void TForm1::File_CloseAllClick(TObject*) { Form2->CloseAllPages(); }
void TForm1::File_PrintClick(TObject*) { WorkingEditorWindow()->PrintCommand(); }
// Close goes through FormCloseQuery, so Exit asks about the project and the pages just as closing
// the window does.
void TForm1::File_ExitClick(TObject*) { Close(); }

void TForm1::Edit_UndoClick(TObject*) { WorkingEditorWindow()->UndoCommand(); }
void TForm1::Edit_RedoClick(TObject*) {}
void TForm1::Edit_CutClick(TObject*) { WorkingEditorWindow()->CutCommand(); }
void TForm1::Edit_CopyClick(TObject*) { WorkingEditorWindow()->CopyCommand(); }
void TForm1::Edit_PasteClick(TObject*) { WorkingEditorWindow()->PasteCommand(); }
void TForm1::Edit_DeleteClick(TObject*) { WorkingEditorWindow()->DeleteCommand(); }
void TForm1::Edit_SelectAllClick(TObject*) { WorkingEditorWindow()->SelectAllCommand(); }

void TForm1::Search_FindClick(TObject*) { WorkingEditorWindow()->FindCommand(); }
void TForm1::Search_ReplaceClick(TObject*) { WorkingEditorWindow()->ReplaceCommand(); }
void TForm1::Search_SearchAgainClick(TObject*) { WorkingEditorWindow()->SearchAgainCommand(); }
// These forms are shown modelessly, and they must already exist when the command arrives.
void TForm1::Search_FileFindClick(TObject*) { FileFindForm->Show(); }
void TForm1::Search_FileCompare_IDMClick(TObject*) { FileCompareForm->Show(); }

// ---- View ---------------------------------------------------------------------------------

void TForm1::View_EditorWindowClick(TObject*) {
  // The menu check decides the visibility: it is flipped first, and then the window is made to
  // match it.
  View_EditorWindow->SetChecked(!View_EditorWindow->Checked());
  Form2->SetVisible(View_EditorWindow->Checked());
}

void TForm1::View_CodeInsertablesClick(TObject*) {
  View_CodeInsertables->SetChecked(!View_CodeInsertables->Checked());
  Form3->SetVisible(View_CodeInsertables->Checked());
}

// The Project Manager is shown modelessly each time, without the null test that FormCloseQuery
// makes.
void TForm1::View_ProjMan_IDMClick(TObject*) { ProjectMgr->Show(); }

// CreateForm fills editor with a new TForm2, so every click adds one more editor window at the
// same place below the main window. FormCloseQuery finds these windows again through Screen.
void TForm1::View_NewEditorWindowClick(TObject*) {
  TForm2* editor = nullptr;
  Application->CreateForm(editor);
  PlaceEditorWindow(editor, Height());
  editor->Show();
}

// The branch is chosen by the pane's own visibility, not by the check on View_MessageWindow.
void TForm1::View_MessageWindowClick(TObject*) {
  if (Form2->MessageEdit->Visible())
    Form2->HideMessagePane();
  else
    Form2->ShowMessagePane();
}

// The height moves by one pixel per round. For example, going from 100 to 97 takes three rounds,
// through 99, 98 and 97. The break stops an endless loop when the window system clamps the height:
// if the target is 0 but the height stays at 20 after a step, the loop ends at 20.
void TForm1::StepClientHeightTo(int target) {
  while (ClientHeight() != target) {
    int before = ClientHeight();
    bool growing = target > before;
    // ProcessMessages after each step lets the window repaint, and it also lets other commands
    // run, which is why View_NoWhistlesClick guards against running again.
    SetClientHeightAndWait(before + (growing ? 1 : -1));
    Application->ProcessMessages();
    // The window system holds the height where it is (or moves it the other way): stop there.
    if (growing ? ClientHeight() <= before : ClientHeight() >= before) break;
  }
}

void TForm1::View_NoWhistlesClick(TObject*) {
  // The animation pumps messages, so the command could arrive again in the middle of it.
  if (m_inNoWhistles) return;
  // ScopeExit clears the flag on every exit from this handler, whether by return or by exception.
  m_inNoWhistles = true;
  ScopeExit reset([this] { m_inNoWhistles = false; });

  // A checked item means No Whistles is on now, so this click leaves it and brings the code window
  // and Panel1 back.
  bool leaving = View_NoWhistles->Checked();
  Form3->SetVisible(leaving);
  Panel1->SetVisible(leaving);
  if (leaving) {
    Form2->SetWindowState(wsNormal);
    // The height restored is the one saved when No Whistles was entered. The item starts
    // unchecked, so leaving always follows an entry that saved a height.
    StepClientHeightTo(SavedClientHeight);
  } else {
    // The height is saved before shrinking, because StepClientHeightTo(0) destroys it.
    SavedClientHeight = ClientHeight();
    StepClientHeightTo(0);
    // The editor is maximized only after the strip has shrunk.
    Form2->SetWindowState(wsMaximized);
  }
  // In both directions, the editor's top follows the main window's outer height as it stands after
  // the animation.
  Form2->SetTop(Height());
  // The check flips last, after the animation, so the state it shows matches the windows.
  View_NoWhistles->SetChecked(!leaving);
}

// ---- Run and Tools: the build commands and the outside programs -----------------------------

void TForm1::Run_CommandLineClick(TObject*) { RunCommandLine(); }
// Compile, Link and Make differ only in the BuildCommand value passed.
void TForm1::Run_CompileClick(TObject*) { RunBuildCommand(*this, BuildCommand::Compile); }
void TForm1::Run_LinkClick(TObject*) { RunBuildCommand(*this, BuildCommand::Link); }
void TForm1::Run_MakeClick(TObject*) { RunBuildCommand(*this, BuildCommand::Make); }

void TForm1::Tools_CalculatorClick(TObject*) { StartOutsideTool(*this, OutsideTool::Calculator); }
void TForm1::Tools_HexEditorClick(TObject*) { StartOutsideTool(*this, OutsideTool::HexEditor); }
void TForm1::Tools_TextEditorClick(TObject*) { StartOutsideTool(*this, OutsideTool::TextEditor); }
void TForm1::Tools_ResourceEditorClick(TObject*) { StartOutsideTool(*this, OutsideTool::ResourceEditor); }
void TForm1::ProcedureBrowser1Click(TObject*) { StartOutsideTool(*this, OutsideTool::ProcedureBrowser); }

// The :: prefix calls the free function, not this member. The INI used is the application INI
// beside the program.
void TForm1::RunIniTool(const AnsiString& Section, const AnsiString& Key) {
  ::RunIniTool(AppIniPath(Application->ExeName()), Section, Key);
}

// All five Debug slots share this handler, and Sender tells RunToolOfItem which slot was clicked.
// The section names the list of debuggers in the application INI.
void TForm1::Tools_Debug_DebugClick(TObject* Sender) {
  RunToolOfItem(AppIniPath(Application->ExeName()), "External Tools Debuggers", Sender);
}

// This works like the Debug handler, with the section listing the disassemblers.
void TForm1::Tools_Debug_DisassembleClick(TObject* Sender) {
  RunToolOfItem(AppIniPath(Application->ExeName()), "External Tools Disassemblers", Sender);
}

// ---- Component palette ----------------------------------------------------------------------

void TForm1::InsertCodeBlock(const AnsiString& Library, const AnsiString& Block, const AnsiString& Owner) {
  ::InsertCodeBlock({Library, Block, Owner}, ProjectInfo, &ProjectManagerData(), WorkingEditorTarget());
}

// The library is Dialog.scr in the modules folder that DirInfo holds, and both palette buttons
// take their blocks from it under the owner "Win32".
void TForm1::SpeedButton1Click(TObject*) {
  InsertCodeBlock(JoinFilePath(DirInfo.ModulesDir, "Dialog.scr"), "FileOpenDialog", "Win32");
}

void TForm1::SpeedButton2Click(TObject*) {
  InsertCodeBlock(JoinFilePath(DirInfo.ModulesDir, "Dialog.scr"), "PrintDialog", "Win32");
}

// ---- Help ---------------------------------------------------------------------------------

void TForm1::Help_ASCIITableClick(TObject*) { OpenHelpFile(*this, HelpFile::AsciiTable); }
// Each Help command passes a different HelpFile value and nothing else.
void TForm1::Help_OpcodesClick(TObject*) { OpenHelpFile(*this, HelpFile::Opcodes); }
void TForm1::Help_Win32APIClick(TObject*) { OpenHelpFile(*this, HelpFile::Win32Api); }

// The contributors dialog is deleted when it closes, just as File_NewClick's dialog is.
void TForm1::Help_ContributorsClick(TObject*) { ShowModalDialog<TContributorsFrm>(this); }

// The message box is modal and offers only OK.
void TForm1::Help_AboutClick(TObject*) {
  Application->MessageBox("IDE interface for Orrery+.  Done by the Orrery+ project team.", "Aboutbox",
                          MB_OK | MB_ICONINFORMATION);
}
