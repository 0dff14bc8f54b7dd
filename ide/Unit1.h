// The main window "Orrery+": a strip across the top of the screen with the menu bar, the
// configurable toolbar and the component palette; it holds the application settings.
#pragma once

#include <memory>

#include "engines/settings/SettingsRecords.h"
#include "ui/TForm.h"

class TMainMenu;
class TMenuItem;
class TPopupMenu;
class TPanel;
class TPageControl;
class TTabSheet;
class TBevel;
class TSpeedButton;
class TOpenDialog;
class TToolbarEditor;
class TStringList;

class TForm1 : public TForm, public SettingsRecords {
public:
  explicit TForm1(TComponent* AOwner);
  ~TForm1() override;

  // Components of the form description.
  TPanel* Panel1;
  TPanel* ToolbarPanel;
  TPanel* SplitPanel;
  TPanel* PalettePanel;
  TPageControl* PageControl1;
  TTabSheet* DlgTabSheet;
  TTabSheet* ControlsTabSheet;
  TTabSheet* TabSheet3;
  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton2;
  TPopupMenu* PopupMenu1;
  TMenuItem* ShowHints1;
  TMenuItem* Hide1;
  TMenuItem* Help1;
  TMenuItem* Properties1;
  TMainMenu* MainMenu1;
  TOpenDialog* FileOpenDlg;
  TToolbarEditor* TBE;

  TMenuItem* File_;
  TMenuItem* File_New;
  TMenuItem* File_NewProject;
  TMenuItem* File_NewApplication;
  TMenuItem* File_NewResource;
  TMenuItem* File_NewUnit;
  TMenuItem* File_Open;
  TMenuItem* File_OpenProject;
  TMenuItem* File_Reopen;
  TMenuItem* File_Save;
  TMenuItem* File_SaveAs;
  TMenuItem* File_SaveProjectAs;
  TMenuItem* File_SaveAll;
  TMenuItem* File_Close;
  TMenuItem* File_CloseProject_IDM;
  TMenuItem* File_CloseAll;
  TMenuItem* File_Print;
  TMenuItem* File_Exit;
  TMenuItem* Edit_;
  TMenuItem* Edit_Undo;
  TMenuItem* Edit_Redo;
  TMenuItem* Edit_Cut;
  TMenuItem* Edit_Copy;
  TMenuItem* Edit_Paste;
  TMenuItem* Edit_Delete;
  TMenuItem* Edit_SelectAll;
  TMenuItem* View_;
  TMenuItem* View_EditorWindow;
  TMenuItem* View_CodeInsertables;
  TMenuItem* View_Toolbar;
  TMenuItem* View_ComponentPalette;
  TMenuItem* View_ProjMan_IDM;
  TMenuItem* View_NewEditorWindow;
  TMenuItem* View_NoWhistles;
  TMenuItem* View_MessageWindow;
  TMenuItem* Search_;
  TMenuItem* Search_Find;
  TMenuItem* Search_Replace;
  TMenuItem* Search_SearchAgain;
  TMenuItem* Search_FileFind;
  TMenuItem* Search_FileCompare_IDM;
  TMenuItem* Run;
  TMenuItem* Run_Run;
  TMenuItem* Run_CommandLine;
  TMenuItem* Run_Compile;
  TMenuItem* Run_Link;
  TMenuItem* Run_Make;
  TMenuItem* Tools_;
  TMenuItem* Tools_ConfigureTools;
  TMenuItem* Tools_Calculator;
  TMenuItem* Tools_HexEditor;
  TMenuItem* Tools_TextEditor;
  TMenuItem* Tools_ResourceEditor;
  TMenuItem* Tools_Debug_;
  TMenuItem* Tools_Disassemble_;
  TMenuItem* Tools_Dumpbin_;
  TMenuItem* ProcedureBrowser1;
  TMenuItem* Options;
  TMenuItem* Options_ConfigureAssembler;
  TMenuItem* Options_ConfigureOrrixon;
  TMenuItem* Help_;
  TMenuItem* Help_ASCIITable;
  TMenuItem* Help_Opcodes;
  TMenuItem* Help_Win32API;
  TMenuItem* Help_Contributors;
  TMenuItem* Help_About;

  // State of the toolbar strip and of No Whistles.
  bool SplitterDragging = false;
  int SavedToolbarWidth = 0;
  int SavedClientHeight = 0;

  // Start-up.
  int StartupIde();
  int LoadAllSettings();
  void WMGetMinMaxInfo(TMinMaxInfo& info);
  void GetMinMaxInfo(TMinMaxInfo& info) override;
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // File, Edit and Search commands, carried out by the editor window last worked in.
  void File_NewClick(TObject* Sender);
  void File_NewProjectClick(TObject* Sender);
  void File_OpenProjectClick(TObject* Sender);
  void File_CloseProject_IDMClick(TObject* Sender);
  void OpenProject(AnsiString FileName);
  void File_NewUnitClick(TObject* Sender);
  void File_OpenClick(TObject* Sender);
  void File_SaveClick(TObject* Sender);
  void File_SaveAsClick(TObject* Sender);
  void File_SaveAllClick(TObject* Sender);
  void File_CloseClick(TObject* Sender);
  void File_CloseAllClick(TObject* Sender = nullptr);
  void File_PrintClick(TObject* Sender);
  void File_ExitClick(TObject* Sender);
  void Edit_UndoClick(TObject* Sender);
  void Edit_RedoClick(TObject* Sender);
  void Edit_CutClick(TObject* Sender);
  void Edit_CopyClick(TObject* Sender);
  void Edit_PasteClick(TObject* Sender);
  void Edit_DeleteClick(TObject* Sender);
  void Edit_SelectAllClick(TObject* Sender);
  void Search_FindClick(TObject* Sender);
  void Search_ReplaceClick(TObject* Sender);
  void Search_SearchAgainClick(TObject* Sender);
  void Search_FileFindClick(TObject* Sender);
  void Search_FileCompare_IDMClick(TObject* Sender);

  // View commands.
  void View_EditorWindowClick(TObject* Sender);
  void View_CodeInsertablesClick(TObject* Sender);
  void View_ProjMan_IDMClick(TObject* Sender);
  void View_NewEditorWindowClick(TObject* Sender);
  void View_NoWhistlesClick(TObject* Sender);
  void View_MessageWindowClick(TObject* Sender = nullptr);

  // Run: the build commands and the command-line window.
  void Run_CommandLineClick(TObject* Sender);
  void Run_CompileClick(TObject* Sender);
  void Run_LinkClick(TObject* Sender);
  void Run_MakeClick(TObject* Sender);

  // Tools: the outside programs, the configured debuggers and disassemblers.
  void Tools_CalculatorClick(TObject* Sender);
  void Tools_HexEditorClick(TObject* Sender);
  void Tools_TextEditorClick(TObject* Sender);
  void Tools_ResourceEditorClick(TObject* Sender);
  void ProcedureBrowser1Click(TObject* Sender);
  void Tools_Debug_DebugClick(TObject* Sender);
  void Tools_Debug_DisassembleClick(TObject* Sender);
  // Starts the program that key of that section of the application INI names.
  void RunIniTool(const AnsiString& Section, const AnsiString& Key);

  // Component palette: code blocks of the code libraries.
  void InsertCodeBlock(const AnsiString& Library, const AnsiString& Block, const AnsiString& Owner);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);

  // Help.
  void Help_ASCIITableClick(TObject* Sender);
  void Help_OpcodesClick(TObject* Sender);
  void Help_Win32APIClick(TObject* Sender);
  void Help_ContributorsClick(TObject* Sender);
  void Help_AboutClick(TObject* Sender);

  // Application settings and the configuration dialogs.
  int ReadAppSettings();
  void ShowConfigDialog();
  void Options_ConfigureOrrixonClick(TObject* Sender);
  void Tools_ConfigureToolsClick(TObject* Sender);
  void Options_ConfigureAssemblerClick(TObject* Sender);

  // Toolbar strip, component palette and their settings files.
  int LoadButtonsFromIni();
  void SaveButtonsToIni();
  int LoadSplitterFromIni();
  void SaveSplitterToIni();
  void SplitPanelMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void SplitPanelMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void SplitPanelMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DockToolbarPanels();
  void View_ComponentPaletteClick(TObject* Sender);
  void Properties1Click(TObject* Sender);

  // The program's folder, with its trailing separator; the settings files lie there.
  AnsiString ProgramFolder() const;

private:
  void BuildMenus();
  void BuildToolbarStrip();
  void BuildPalette();
  void BuildToolbarEditor();
  // Holds the toolbar at least one button wide and leaves the palette at least one button.
  int BoundedToolbarWidth(int width) const;
  // Grows or shrinks the client height one pixel at a time until target, or until the window
  // system stops following.
  void StepClientHeightTo(int target);

  std::unique_ptr<TStringList> m_asmModules;
  std::unique_ptr<TStringList> m_incModules;
  std::unique_ptr<TStringList> m_rcModules;
  bool m_inNoWhistles = false;
};

extern TForm1* Form1;

// Fills the Debug and Disassemble submenus from the application INI; returns 1.
int LoadToolMenus();
