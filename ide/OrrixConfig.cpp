// The product configuration dialog.
#include "OrrixConfig.h"

#include "engines/settings/AppSettingsFile.h"
#include "Unit1.h"
#include "Unit3.h"
#include "rtl/TIniFile.h"
#include "ui/PlaceControl.h"
#include "ui/Vcl.h"

TOrrixConfigForm::TOrrixConfigForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("OrrixConfigForm");
  SetCaption("Orrery Configuration");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(425);
  SetClientHeight(223);

  GroupBox1 = PlaceCaptioned<TGroupBox>(this, this, "", 8, 8, 305, 207, "File Locations");
  // Places one label, edit and "..." button per row, 60 pixels apart; row 2 puts the label at top
  // 144, the edit at 162 and the button at 160.
  auto addRow = [this](int row, const char* caption, const char* editName, TLabel*& label, TEdit*& edit,
                       TSpeedButton*& folderButton) {
    int top = 24 + row * 60;
    label = PlaceCaptioned<TLabel>(this, GroupBox1, "", 16, top, 185, 16, caption);
    edit = PlaceControl<TEdit>(this, GroupBox1, editName, 16, top + 18, 185, 21);
    folderButton = PlaceCaptioned<TSpeedButton>(this, GroupBox1, "", 207, top + 16, 25, 25, "...");
  };
  addRow(0, "Base Install Path", "BasePathEdit", Label1, BasePathEdit, SpeedButton1);
  addRow(1, "Base Project Path", "BaseProjPathEdit", Label2, BaseProjPathEdit, SpeedButton2);
  addRow(2, "Base Module Path", "BaseModulePathEdit", Label3, BaseModulePathEdit, SpeedButton3);

  // OK has no modal result of its own; OKButtonClick sets mrOk after trying to store, so the
  // dialog ends even when saving fails.
  OKButton = PlaceCaptioned<TButton>(this, this, "OKButton", 328, 16, 89, 25, "OK");
  OKButton->OnClick = [this](TObject* sender) { OKButtonClick(sender); };
  CancelButton = PlaceCaptioned<TButton>(this, this, "CancelButton", 328, 48, 89, 25, "Cancel");
  CancelButton->SetModalResult(mrCancel);
  CancelButton->OnClick = [this](TObject* sender) { CancelButtonClick(sender); };
  ToolsButton = PlaceCaptioned<TButton>(this, this, "ToolsButton", 328, 104, 89, 25, "Tools...");
  ToolsButton->OnClick = [this](TObject* sender) { ToolsButtonClick(sender); };
  CompilerButton = PlaceCaptioned<TButton>(this, this, "CompilerButton", 328, 136, 89, 25, "Compilers...");
  CompilerButton->OnClick = [this](TObject* sender) { CompilerButtonClick(sender); };

  // The edits are filled by FormCreate through OnCreate, not in the constructor.
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TOrrixConfigForm::FormCreate(TObject*) {
  // Missing keys of section Main read as empty strings.
  TIniFile ini(AppIniPath(Application->ExeName()));
  BasePathEdit->SetText(ini.ReadString("Main", "Install", ""));
  BaseProjPathEdit->SetText(ini.ReadString("Main", "Projects", ""));
  BaseModulePathEdit->SetText(ini.ReadString("Main", "Modules", ""));
  // The read install and modules folders and the program folder go to FillFirstRunDefaults, which
  // works on Form1; the projects value read above is not passed.
  FillFirstRunDefaults(BasePathEdit->Text(), BaseModulePathEdit->Text(), ProgramFolder(Application->ExeName()), *Form1);
  // These three calls replace the values read from the INI file, so the edits show Form1's DirInfo
  // folders.
  BaseProjPathEdit->SetText(Form1->DirInfo.ProjectsDir);
  BasePathEdit->SetText(Form1->DirInfo.InstallDir);
  BaseModulePathEdit->SetText(Form1->DirInfo.ModulesDir);
}

void TOrrixConfigForm::OKButtonClick(TObject*) {
  AnsiString path = AppIniPath(Application->ExeName());
  bool stored = false;
  // The INI file or StoreConfiguredFolders may throw a std::exception; stored then stays false and
  // the message box explains.
  try {
    TIniFile ini(path);
    StoreConfiguredFolders(ini, BasePathEdit->Text(), BaseProjPathEdit->Text(), BaseModulePathEdit->Text(), *Form1);
    stored = true;
  } catch (const std::exception&) {
    // The folders are set for this run, but the next start would not find them: say so.
    Application->MessageBox("The settings could not be saved to " + path + ".", "Error", MB_OK | MB_ICONERROR);
  }
  // Form3's module lists are refreshed only after a successful store.
  if (stored) RefreshModuleLists(Form3);
  SetModalResult(mrOk);
}

void TOrrixConfigForm::CancelButtonClick(TObject*) { Close(); }

// Both side buttons pass their sender on to the main window's menu handlers.
void TOrrixConfigForm::ToolsButtonClick(TObject* sender) { Form1->Tools_ConfigureToolsClick(sender); }

void TOrrixConfigForm::CompilerButtonClick(TObject* sender) { Form1->Options_ConfigureAssemblerClick(sender); }
