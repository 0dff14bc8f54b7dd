// The "Compiler Setup" dialog: the assemblers' programs and switches, and the default assembler.
#include "CompilerConfig.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "AppSettingsFile.h"
#include "Unit1.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "ui/PlaceControl.h"
#include "ui/Vcl.h"

namespace {

struct EditBinding {
  TEdit* TCompilerConfigForm::*edit;
  AnsiString CompilerSettings::*value;
};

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

AnsiString InProgramFolder(const char* name) { return ProgramFolder(Application->ExeName()) + name; }

// Each control's label stands just above it.
TLabel* AddLabel(TForm* form, const char* name, const char* caption, int left, int top) {
  auto* label = new TLabel(form);
  label->SetName(name);
  label->SetParent(form);
  label->SetBounds(left, top - 16, 150, 13);
  label->SetCaption(caption);
  return label;
}

TEdit* AddEdit(TForm* form, const char* name, int left, int top, int width, int tabOrder) {
  auto* edit = new TEdit(form);
  edit->SetName(name);
  edit->SetParent(form);
  edit->SetBounds(left, top, width, 21);
  edit->SetTabOrder(tabOrder);
  return edit;
}

TButton* AddButton(TForm* form, const char* name, const char* caption, int left, int top, int width, int tabOrder) {
  auto* button = new TButton(form);
  button->SetName(name);
  button->SetParent(form);
  button->SetBounds(left, top, width, 25);
  button->SetCaption(caption);
  button->SetTabOrder(tabOrder);
  return button;
}

TComboBox* AddCombo(TForm* form, const char* name, int left, int top, int width, int tabOrder) {
  auto* combo = new TComboBox(form);
  combo->SetName(name);
  combo->SetParent(form);
  combo->SetBounds(left, top, width, 21);
  combo->SetTabOrder(tabOrder);
  return combo;
}

TBevel* AddBevel(TForm* form, const char* name, int left, int top, int width, int height) {
  auto* bevel = new TBevel(form);
  bevel->SetName(name);
  bevel->SetParent(form);
  bevel->SetBounds(left, top, width, height);
  return bevel;
}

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
  BuildControls();
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TCompilerConfigForm::BuildControls() {
  // The frames first, so that the controls inside them lie above.
  Bevel4 = AddBevel(this, "Bevel4", 8, 4, 201, 48);
  Bevel1 = AddBevel(this, "Bevel1", 8, 56, 575, 104);
  Bevel2 = AddBevel(this, "Bevel2", 8, 168, 575, 104);
  Bevel3 = AddBevel(this, "Bevel3", 8, 280, 575, 56);

  Label1 = AddLabel(this, "Label1", "Assembler", 16, 24);
  CompilerComboBox = AddCombo(this, "CompilerComboBox", 16, 24, 185, 2);
  CompilerComboBox->OnChange = [this](TObject* sender) { CompilerComboBoxChange(sender); };
  OKButton = AddButton(this, "OKButton", "OK", 408, 16, 73, 0);
  OKButton->OnClick = [this](TObject* sender) { OKButtonClick(sender); };
  CancelButton = AddButton(this, "CancelButton", "Cancel", 504, 16, 73, 1);
  CancelButton->OnClick = [this](TObject* sender) { CancelButtonClick(sender); };

  Label2 = AddLabel(this, "Label2", "Compile EXE Name:", 16, 80);
  CompileExeEdit = AddEdit(this, "CompileExeEdit", 16, 80, 161, 7);
  CompileBrowseButton = AddButton(this, "CompileBrowseButton", "Browse...", 184, 78, 75, 10);
  CompileBrowseButton->OnClick = [this](TObject* sender) { CompileBrowseButtonClick(sender); };
  Label3 = AddLabel(this, "Label3", "Compile Switches:", 272, 80);
  CompileCmdEdit = AddEdit(this, "CompileCmdEdit", 272, 80, 297, 3);
  Label4 = AddLabel(this, "Label4", "Include Switch and Path:", 16, 128);
  CompileIncEdit = AddEdit(this, "CompileIncEdit", 16, 128, 121, 14);
  Label5 = AddLabel(this, "Label5", "Compiler Error String:", 160, 128);
  CompilerErrorEdit = AddEdit(this, "CompilerErrorEdit", 160, 128, 121, 13);
  Label6 = AddLabel(this, "Label6", "Full Debug Info Switch:", 304, 128);
  DebugInfoEdit = AddEdit(this, "DebugInfoEdit", 304, 128, 121, 15);
  Label7 = AddLabel(this, "Label7", "Line Numbers Switch:", 448, 128);
  LineNumEdit = AddEdit(this, "LineNumEdit", 448, 128, 121, 16);

  Label8 = AddLabel(this, "Label8", "Link EXE Name", 16, 192);
  LinkExeEdit = AddEdit(this, "LinkExeEdit", 16, 192, 161, 8);
  LinkBrowseButton = AddButton(this, "LinkBrowseButton", "Browse...", 184, 190, 75, 11);
  LinkBrowseButton->OnClick = [this](TObject* sender) { LinkBrowseButtonClick(sender); };
  Label9 = AddLabel(this, "Label9", "Link Switches", 272, 192);
  LinkCmdEdit = AddEdit(this, "LinkCmdEdit", 272, 192, 297, 4);
  Label10 = AddLabel(this, "Label10", "Library Switch and Path:", 16, 240);
  LinkIncEdit = AddEdit(this, "LinkIncEdit", 16, 240, 121, 17);
  Label11 = AddLabel(this, "Label11", "Linker Error String:", 160, 240);
  LinkerErrorEdit = AddEdit(this, "LinkerErrorEdit", 160, 240, 121, 18);
  Label12 = AddLabel(this, "Label12", "No Default Lib Switch:", 304, 240);
  LinkNoLibEdit = AddEdit(this, "LinkNoLibEdit", 304, 240, 121, 19);
  Label13 = AddLabel(this, "Label13", "Debug Info Switch:", 448, 240);
  LinkDebugEdit = AddEdit(this, "LinkDebugEdit", 448, 240, 121, 20);

  Label14 = AddLabel(this, "Label14", "Make EXE Name:", 16, 304);
  MakeExeEdit = AddEdit(this, "MakeExeEdit", 16, 304, 161, 9);
  MakeBrowseButton = AddButton(this, "MakeBrowseButton", "Browse...", 184, 302, 75, 12);
  MakeBrowseButton->OnClick = [this](TObject* sender) { MakeBrowseButtonClick(sender); };
  Label15 = AddLabel(this, "Label15", "Resource Compiler EXE Name:", 272, 304);
  ResCompilerEdit = AddEdit(this, "ResCompilerEdit", 272, 304, 225, 5);
  RCBrowseButton = AddButton(this, "RCBrowseButton", "Browse...", 504, 302, 75, 21);
  RCBrowseButton->OnClick = [this](TObject* sender) { RCBrowseButtonClick(sender); };

  Label16 = AddLabel(this, "Label16", "Default Assembler:", 8, 360);
  DefaultAsmCombo = AddCombo(this, "DefaultAsmCombo", 8, 360, 169, 6);
  Label17 = AddLabel(this, "Label17", "Default CPU:", 208, 360);
  DefaultCPUCombo = AddCombo(this, "DefaultCPUCombo", 208, 360, 177, 22);
  Label18 = AddLabel(this, "Label18", "Default Platform:", 416, 360);
  DefaultOSCombo = AddCombo(this, "DefaultOSCombo", 416, 360, 169, 23);
  MakeRoomForCaptions();
}

// The window was laid out for a narrower font than the one used here. The two rows of four
// switches get columns wide enough for their widest caption, and whatever ends at the right of
// the rows (the wide edits, the buttons, the frames) and the window grow by what the rows grew.
void TCompilerConfigForm::MakeRoomForCaptions() {
  constexpr int kDesignStep = 144;
  constexpr int kGap = 12;
  const std::pair<TLabel*, TEdit*> rows[2][4] = {
      {{Label4, CompileIncEdit}, {Label5, CompilerErrorEdit}, {Label6, DebugInfoEdit}, {Label7, LineNumEdit}},
      {{Label10, LinkIncEdit}, {Label11, LinkerErrorEdit}, {Label12, LinkNoLibEdit}, {Label13, LinkDebugEdit}},
  };
  int step = kDesignStep;
  for (const auto& row : rows)
    for (const auto& [label, edit] : row) step = std::max(step, label->Width() + kGap);
  const int wider = step - kDesignStep;
  if (wider == 0) return;
  for (const auto& row : rows) {
    for (int column = 0; column < 4; ++column) {
      auto [label, edit] = row[column];
      MoveRight(label, column * wider);
      MoveRight(edit, column * wider);
      Widen(edit, wider);
    }
  }
  const int grown = 4 * wider;
  for (TControl* control : std::initializer_list<TControl*>{CompileCmdEdit, LinkCmdEdit, ResCompilerEdit, Bevel1, Bevel2,
                                                            Bevel3})
    Widen(control, grown);
  for (TControl* control : std::initializer_list<TControl*>{OKButton, CancelButton, RCBrowseButton})
    MoveRight(control, grown);
  SetClientWidth(ClientWidth() + grown);
}

// ---- Showing and loading ------------------------------------------------------------------

void TCompilerConfigForm::FormShow(TObject*) {
  TStringList names;
  ReadSectionNames(InProgramFolder("compilers.ini"), names);
  FillItems(CompilerComboBox, names);
  FillItems(DefaultAsmCombo, names);

  const SettingsRecords::AssemblerInfoStruct& defaults = Form1->AssemblerInfo;
  DefaultAsmCombo->SetText(defaults.AssemblerName);
  DefaultCPUCombo->SetText(defaults.CpuName);
  DefaultOSCombo->SetText(defaults.PlatformName);
  CompilerComboBox->SetText(defaults.AssemblerName);
  LoadAssemblerSection();

  // Refilling a list keeps the text set above, whether or not it is one of the names.
  ReadSectionNames(InProgramFolder("cpu.ini"), names);
  FillItems(DefaultCPUCombo, names);
  ReadSectionNames(InProgramFolder("platform.ini"), names);
  FillItems(DefaultOSCombo, names);
}

void TCompilerConfigForm::LoadAssemblerSection() {
  TIniFile compilers(InProgramFolder("compilers.ini"));
  const CompilerSettings settings = ReadCompilerSettings(compilers, CompilerComboBox->Text());
  for (const EditBinding& binding : kEditBindings) (this->*binding.edit)->SetText(settings.*binding.value);
}

CompilerSettings TCompilerConfigForm::EditedSettings() const {
  CompilerSettings settings;
  for (const EditBinding& binding : kEditBindings) settings.*binding.value = (this->*binding.edit)->Text();
  return settings;
}

void TCompilerConfigForm::CompilerComboBoxChange(TObject*) { LoadAssemblerSection(); }

// ---- Browse -------------------------------------------------------------------------------

void TCompilerConfigForm::BrowseInto(TEdit* edit) {
  TOpenDialog* dialog = Form1->FileOpenDlg;
  if (dialog->Execute()) edit->SetText(dialog->FileName());
}

void TCompilerConfigForm::CompileBrowseButtonClick(TObject*) { BrowseInto(CompileExeEdit); }
void TCompilerConfigForm::LinkBrowseButtonClick(TObject*) { BrowseInto(LinkExeEdit); }
void TCompilerConfigForm::MakeBrowseButtonClick(TObject*) { BrowseInto(MakeExeEdit); }
void TCompilerConfigForm::RCBrowseButtonClick(TObject*) { BrowseInto(ResCompilerEdit); }

// ---- OK and Cancel ------------------------------------------------------------------------

void TCompilerConfigForm::OKButtonClick(TObject*) {
  const AnsiString assembler = CompilerComboBox->Text();
  // A section without a name could never be chosen again: ask for one and keep the dialog open.
  if (!IsAssemblerName(assembler)) {
    Application->MessageBox("Please enter an assembler name", "Error", MB_OK | MB_ICONERROR);
    return;
  }
  {
    TIniFile compilers(InProgramFolder("compilers.ini"));
    WriteCompilerSettings(compilers, assembler, EditedSettings());
  }
  const SettingsRecords::AssemblerInfoStruct defaults{DefaultAsmCombo->Text(), DefaultCPUCombo->Text(),
                                                      DefaultOSCombo->Text()};
  {
    TIniFile appIni(AppIniPath(Application->ExeName()));
    WriteAssemblerDefaults(appIni, defaults);
  }
  Form1->AssemblerInfo = defaults;
  Close();
}

void TCompilerConfigForm::CancelButtonClick(TObject*) { Close(); }
