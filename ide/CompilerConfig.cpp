// The "Compiler Setup" dialog: the assemblers' programs and switches, and the default assembler.
#include "CompilerConfig.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engines/settings/AppSettingsFile.h"
#include "engines/settings/CompilersIni.h"
#include "Unit1.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "ui/PlaceControl.h"
#include "ui/Vcl.h"

namespace {

// Pairs a pointer to one of the form's edits with a pointer to the CompilerSettings field that
// edit shows. Loading and saving then walk one table instead of fourteen hand-written copies.
struct EditBinding {
  TEdit* TCompilerConfigForm::*edit;
  AnsiString CompilerSettings::*value;
};

// LoadAssemblerSection copies each field into its edit, and EditedSettings copies each edit back.
// An edit and field added here are therefore both loaded and saved. The order of the entries
// matters to neither direction.
constexpr EditBinding kEditBindings[] = {
    {&TCompilerConfigForm::CompileExeEdit, &CompilerSettings::CompilePath},
    {&TCompilerConfigForm::LinkExeEdit, &CompilerSettings::LinkPath},
    {&TCompilerConfigForm::MakeExeEdit, &CompilerSettings::MakePath},
    {&TCompilerConfigForm::CompileCmdEdit, &CompilerSettings::CompileArgs},
    {&TCompilerConfigForm::LinkCmdEdit, &CompilerSettings::LinkArgs},
    {&TCompilerConfigForm::ResCompilerEdit, &CompilerSettings::ResourceCompiler},
    {&TCompilerConfigForm::DebugInfoEdit, &CompilerSettings::CompilerDebug},
    {&TCompilerConfigForm::CompilerErrorEdit, &CompilerSettings::CompilerError},
    {&TCompilerConfigForm::CompileIncEdit, &CompilerSettings::CompilerInclude},
    {&TCompilerConfigForm::LineNumEdit, &CompilerSettings::CompilerLineNum},
    {&TCompilerConfigForm::LinkDebugEdit, &CompilerSettings::LinkerDebug},
    {&TCompilerConfigForm::LinkerErrorEdit, &CompilerSettings::LinkerError},
    {&TCompilerConfigForm::LinkIncEdit, &CompilerSettings::LinkerLib},
    {&TCompilerConfigForm::LinkNoLibEdit, &CompilerSettings::LinkerNoLib},
};

// Resolves a settings file name through the main window's SettingsFile for the Program settings
// folder. The folder is derived from the running executable's path.
AnsiString InProgramFolder(const char* name) {
  return Form1->SettingsFile(SettingsFolder::Program, ProgramFolder(Application->ExeName()), name);
}

// Assign replaces every item in the box with the names read, so items from an earlier fill do not
// pile up.
void FillItems(TComboBox* combo, const TStringList& names) { combo->Items()->Assign(names); }

}  // namespace

TCompilerConfigForm::TCompilerConfigForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("CompilerConfigForm");
  SetCaption("Compiler Setup");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(591);
  SetClientHeight(399);
  Font()->SetName("MS Sans Serif");
  // BuildControls ends by widening the window for the captions, so the client width set above is
  // only the design width.
  BuildControls();
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

// The coordinates below are the design layout. MakeRoomForCaptions shifts and stretches some of
// these controls once they all exist.
void TCompilerConfigForm::BuildControls() {
  // The frames first, so that the controls inside them lie above.
  Bevel4 = PlaceControl<TBevel>(this, this, "Bevel4", 8, 4, 201, 48);
  Bevel1 = PlaceControl<TBevel>(this, this, "Bevel1", 8, 56, 575, 104);
  Bevel2 = PlaceControl<TBevel>(this, this, "Bevel2", 8, 168, 575, 104);
  Bevel3 = PlaceControl<TBevel>(this, this, "Bevel3", 8, 280, 575, 56);

  Label1 = PlaceCaptioned<TLabel>(this, this, "Label1", 16, 8, 150, 13, "Assembler");
  CompilerComboBox = PlaceControl<TComboBox>(this, this, "CompilerComboBox", 16, 24, 185, 21);
  // Picking another assembler reloads all fourteen edits from that assembler's section, so changes
  // not yet saved with OK are lost.
  CompilerComboBox->OnChange = [this](TObject* sender) { CompilerComboBoxChange(sender); };
  OKButton = PlaceCaptioned<TButton>(this, this, "OKButton", 408, 16, 73, 25, "OK");
  OKButton->OnClick = [this](TObject* sender) { OKButtonClick(sender); };
  CancelButton = PlaceCaptioned<TButton>(this, this, "CancelButton", 504, 16, 73, 25, "Cancel");
  CancelButton->OnClick = [this](TObject* sender) { CancelButtonClick(sender); };

  Label2 = PlaceCaptioned<TLabel>(this, this, "Label2", 16, 64, 150, 13, "Compile EXE Name:");
  CompileExeEdit = PlaceControl<TEdit>(this, this, "CompileExeEdit", 16, 80, 161, 21);
  CompileBrowseButton = PlaceCaptioned<TButton>(this, this, "CompileBrowseButton", 184, 78, 75, 25, "Browse...");
  CompileBrowseButton->OnClick = [this](TObject* sender) { CompileBrowseButtonClick(sender); };
  Label3 = PlaceCaptioned<TLabel>(this, this, "Label3", 272, 64, 150, 13, "Compile Switches:");
  CompileCmdEdit = PlaceControl<TEdit>(this, this, "CompileCmdEdit", 272, 80, 297, 21);
  Label4 = PlaceCaptioned<TLabel>(this, this, "Label4", 16, 112, 150, 13, "Include Switch and Path:");
  CompileIncEdit = PlaceControl<TEdit>(this, this, "CompileIncEdit", 16, 128, 121, 21);
  Label5 = PlaceCaptioned<TLabel>(this, this, "Label5", 160, 112, 150, 13, "Compiler Error String:");
  CompilerErrorEdit = PlaceControl<TEdit>(this, this, "CompilerErrorEdit", 160, 128, 121, 21);
  Label6 = PlaceCaptioned<TLabel>(this, this, "Label6", 304, 112, 150, 13, "Full Debug Info Switch:");
  DebugInfoEdit = PlaceControl<TEdit>(this, this, "DebugInfoEdit", 304, 128, 121, 21);
  Label7 = PlaceCaptioned<TLabel>(this, this, "Label7", 448, 112, 150, 13, "Line Numbers Switch:");
  LineNumEdit = PlaceControl<TEdit>(this, this, "LineNumEdit", 448, 128, 121, 21);

  Label8 = PlaceCaptioned<TLabel>(this, this, "Label8", 16, 176, 150, 13, "Link EXE Name");
  LinkExeEdit = PlaceControl<TEdit>(this, this, "LinkExeEdit", 16, 192, 161, 21);
  LinkBrowseButton = PlaceCaptioned<TButton>(this, this, "LinkBrowseButton", 184, 190, 75, 25, "Browse...");
  LinkBrowseButton->OnClick = [this](TObject* sender) { LinkBrowseButtonClick(sender); };
  Label9 = PlaceCaptioned<TLabel>(this, this, "Label9", 272, 176, 150, 13, "Link Switches");
  LinkCmdEdit = PlaceControl<TEdit>(this, this, "LinkCmdEdit", 272, 192, 297, 21);
  Label10 = PlaceCaptioned<TLabel>(this, this, "Label10", 16, 224, 150, 13, "Library Switch and Path:");
  LinkIncEdit = PlaceControl<TEdit>(this, this, "LinkIncEdit", 16, 240, 121, 21);
  Label11 = PlaceCaptioned<TLabel>(this, this, "Label11", 160, 224, 150, 13, "Linker Error String:");
  LinkerErrorEdit = PlaceControl<TEdit>(this, this, "LinkerErrorEdit", 160, 240, 121, 21);
  Label12 = PlaceCaptioned<TLabel>(this, this, "Label12", 304, 224, 150, 13, "No Default Lib Switch:");
  LinkNoLibEdit = PlaceControl<TEdit>(this, this, "LinkNoLibEdit", 304, 240, 121, 21);
  Label13 = PlaceCaptioned<TLabel>(this, this, "Label13", 448, 224, 150, 13, "Debug Info Switch:");
  LinkDebugEdit = PlaceControl<TEdit>(this, this, "LinkDebugEdit", 448, 240, 121, 21);

  Label14 = PlaceCaptioned<TLabel>(this, this, "Label14", 16, 288, 150, 13, "Make EXE Name:");
  MakeExeEdit = PlaceControl<TEdit>(this, this, "MakeExeEdit", 16, 304, 161, 21);
  MakeBrowseButton = PlaceCaptioned<TButton>(this, this, "MakeBrowseButton", 184, 302, 75, 25, "Browse...");
  MakeBrowseButton->OnClick = [this](TObject* sender) { MakeBrowseButtonClick(sender); };
  Label15 = PlaceCaptioned<TLabel>(this, this, "Label15", 272, 288, 150, 13, "Resource Compiler EXE Name:");
  ResCompilerEdit = PlaceControl<TEdit>(this, this, "ResCompilerEdit", 272, 304, 225, 21);
  RCBrowseButton = PlaceCaptioned<TButton>(this, this, "RCBrowseButton", 504, 302, 75, 25, "Browse...");
  RCBrowseButton->OnClick = [this](TObject* sender) { RCBrowseButtonClick(sender); };

  Label16 = PlaceCaptioned<TLabel>(this, this, "Label16", 8, 344, 150, 13, "Default Assembler:");
  DefaultAsmCombo = PlaceControl<TComboBox>(this, this, "DefaultAsmCombo", 8, 360, 169, 21);
  Label17 = PlaceCaptioned<TLabel>(this, this, "Label17", 208, 344, 150, 13, "Default CPU:");
  DefaultCPUCombo = PlaceControl<TComboBox>(this, this, "DefaultCPUCombo", 208, 360, 177, 21);
  Label18 = PlaceCaptioned<TLabel>(this, this, "Label18", 416, 344, 150, 13, "Default Platform:");
  DefaultOSCombo = PlaceControl<TComboBox>(this, this, "DefaultOSCombo", 416, 360, 169, 21);

  // Tab order is set from this list, not from the order in which the controls were created above.
  SetTabOrders(
      {OKButton,         CancelButton,      CompilerComboBox, CompileCmdEdit, LinkCmdEdit,         ResCompilerEdit,
       DefaultAsmCombo,  CompileExeEdit,    LinkExeEdit,      MakeExeEdit,    CompileBrowseButton, LinkBrowseButton,
       MakeBrowseButton, CompilerErrorEdit, CompileIncEdit,   DebugInfoEdit,  LineNumEdit,         LinkIncEdit,
       LinkerErrorEdit,  LinkNoLibEdit,     LinkDebugEdit,    RCBrowseButton, DefaultCPUCombo,     DefaultOSCombo});
  // Must come last, because it measures the labels' widths and moves controls created above.
  MakeRoomForCaptions();
}

// The window was laid out for a narrower font than the one used here. The two rows of four
// switches get columns wide enough for their widest caption, and whatever ends at the right of
// the rows (the wide edits, the buttons, the frames) and the window grow by what the rows grew.
void TCompilerConfigForm::MakeRoomForCaptions() {
  // The design pitch of the two switch rows: their columns start at 16, 160, 304 and 448, which
  // are 144 apart. kGap is the space kept between the end of a caption and the next column.
  constexpr int kDesignStep = 144;
  constexpr int kGap = 12;
  const std::pair<TLabel*, TEdit*> rows[2][4] = {
      {{Label4, CompileIncEdit}, {Label5, CompilerErrorEdit}, {Label6, DebugInfoEdit}, {Label7, LineNumEdit}},
      {{Label10, LinkIncEdit}, {Label11, LinkerErrorEdit}, {Label12, LinkNoLibEdit}, {Label13, LinkDebugEdit}},
  };
  // step grows to the widest caption plus kGap and never drops below the design pitch. For
  // example, if the widest caption measures 150, step becomes 162 and wider becomes 18.
  int step = kDesignStep;
  for (const auto& row : rows)
    for (const auto& [label, edit] : row) step = std::max(step, label->Width() + kGap);
  const int wider = step - kDesignStep;
  // When every caption fits the design pitch, the layout stays as designed.
  if (wider == 0) return;
  for (const auto& row : rows) {
    // Column n moves right by n*wider, so the column starts stay step apart, and each edit grows
    // by wider. With wider 18 the columns shift by 0, 18, 36 and 54.
    for (int column = 0; column < 4; ++column) {
      auto [label, edit] = row[column];
      MoveRight(label, column * wider);
      MoveRight(edit, column * wider);
      Widen(edit, wider);
    }
  }
  // The rows end further right by three column shifts plus the last edit's growth, which is
  // 4*wider. With wider 18 that is 72.
  const int grown = 4 * wider;
  // These controls already reach the right side of the window, so they stretch by the rows' growth
  // rather than move.
  for (TControl* control :
       std::initializer_list<TControl*>{CompileCmdEdit, LinkCmdEdit, ResCompilerEdit, Bevel1, Bevel2, Bevel3})
    Widen(control, grown);
  // These controls sit at the right edge, so they move instead. RCBrowseButton must move because
  // ResCompilerEdit, just to its left, has widened.
  for (TControl* control : std::initializer_list<TControl*>{OKButton, CancelButton, RCBrowseButton})
    MoveRight(control, grown);
  SetClientWidth(ClientWidth() + grown);
}

// ---- Showing and loading ------------------------------------------------------------------

void TCompilerConfigForm::FormShow(TObject*) {
  // The same list is reused for the cpu and platform files below.
  TStringList names;
  // Each section of the compilers file is one assembler, so the section names fill both the
  // Assembler box and the default-assembler box.
  ReadSectionNames(InProgramFolder(kCompilersIni), names);
  FillItems(CompilerComboBox, names);
  FillItems(DefaultAsmCombo, names);

  const SettingsRecords::AssemblerInfoStruct& defaults = Form1->AssemblerInfo;
  DefaultAsmCombo->SetText(defaults.AssemblerName);
  DefaultCPUCombo->SetText(defaults.CpuName);
  DefaultOSCombo->SetText(defaults.PlatformName);
  // The Assembler box starts on the current default assembler, and LoadAssemblerSection reads by
  // this text, so the text must be set before the call.
  CompilerComboBox->SetText(defaults.AssemblerName);
  LoadAssemblerSection();

  // Refilling a list keeps the text set above, whether or not it is one of the names.
  ReadSectionNames(InProgramFolder("cpu.ini"), names);
  FillItems(DefaultCPUCombo, names);
  ReadSectionNames(InProgramFolder("platform.ini"), names);
  FillItems(DefaultOSCombo, names);
}

void TCompilerConfigForm::LoadAssemblerSection() {
  // The file is opened afresh on each call, so what the last OK wrote is what gets read.
  TIniFile compilers(InProgramFolder(kCompilersIni));
  // The name is the box's text, which may have been typed rather than picked from the list.
  const CompilerSettings settings = ReadCompilerSettings(compilers, CompilerComboBox->Text());
  // ->* picks this form's edit, and .* picks the matching field of the settings just read.
  for (const EditBinding& binding : kEditBindings) (this->*binding.edit)->SetText(settings.*binding.value);
}

CompilerSettings TCompilerConfigForm::EditedSettings() const {
  CompilerSettings settings;
  // The reverse of LoadAssemblerSection: every edit's current text goes into its field, whether or
  // not it was changed.
  for (const EditBinding& binding : kEditBindings) settings.*binding.value = (this->*binding.edit)->Text();
  return settings;
}

void TCompilerConfigForm::CompilerComboBoxChange(TObject*) { LoadAssemblerSection(); }

// ---- Browse -------------------------------------------------------------------------------

void TCompilerConfigForm::BrowseInto(TEdit* edit) {
  TOpenDialog* dialog = Form1->FileOpenDlg;
  // If the dialog is cancelled, the edit keeps its text.
  if (dialog->Execute()) edit->SetText(dialog->FileName());
}

void TCompilerConfigForm::CompileBrowseButtonClick(TObject*) { BrowseInto(CompileExeEdit); }
void TCompilerConfigForm::LinkBrowseButtonClick(TObject*) { BrowseInto(LinkExeEdit); }
void TCompilerConfigForm::MakeBrowseButtonClick(TObject*) { BrowseInto(MakeExeEdit); }
void TCompilerConfigForm::RCBrowseButtonClick(TObject*) { BrowseInto(ResCompilerEdit); }

// ---- OK and Cancel ------------------------------------------------------------------------

void TCompilerConfigForm::OKButtonClick(TObject*) {
  // The settings are saved under whatever the Assembler box shows, whether it was typed or picked.
  const AnsiString assembler = CompilerComboBox->Text();
  // A section without a name could never be chosen again: ask for one and keep the dialog open.
  if (!IsAssemblerName(assembler)) {
    Application->MessageBox("Please enter an assembler name", "Error", MB_OK | MB_ICONERROR);
    return;
  }
  {
    // Each TIniFile is scoped to its own block, so it is released before the next file is written
    // and before the window closes.
    TIniFile compilers(InProgramFolder(kCompilersIni));
    WriteCompilerSettings(compilers, assembler, EditedSettings());
  }
  // The defaults are the three default boxes' texts, which need not be names from their lists.
  const SettingsRecords::AssemblerInfoStruct defaults{.AssemblerName = DefaultAsmCombo->Text(),
                                                      .CpuName = DefaultCPUCombo->Text(),
                                                      .PlatformName = DefaultOSCombo->Text()};
  {
    // The defaults go to the application's own ini file, not the compilers file.
    TIniFile appIni(AppIniPath(Application->ExeName()));
    WriteAssemblerDefaults(appIni, defaults);
  }
  // Mirrored into the main window, so the running IDE uses the new defaults without rereading the
  // file.
  Form1->AssemblerInfo = defaults;
  Close();
}

// Nothing is written, and the next showing reloads the edits from the files.
void TCompilerConfigForm::CancelButtonClick(TObject*) { Close(); }
