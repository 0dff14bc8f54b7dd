// The add-data window.
#include "add_data.h"

#include "Unit1.h"
#include "projman.h"
#include "rtl/SysUtils.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "ui/Vcl.h"

// Stays null until code elsewhere assigns it; the members below reach the main window only through
// Form1.
TAddDataForm* AddDataForm = nullptr;

// Three captioned columns (name, data type, data) over one row of fields, with the two buttons
// below; each event is routed through a lambda that captures this to the member handler.
TAddDataForm::TAddDataForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("AddDataForm");
  SetCaption("Add Data Type");
  SetFormStyle(fsStayOnTop);
  SetBounds(245, 210, 367, 169);
  Font()->SetName("MS Sans Serif");

  Label3 = PlaceCaptioned<TLabel>(this, this, "Label3", 8, 8, 100, 16, "Name");
  DataNameEdit = PlaceControl<TEdit>(this, this, "DataNameEdit", 8, 24, 113, 21);
  Label1 = PlaceCaptioned<TLabel>(this, this, "Label1", 128, 8, 100, 16, "Data Type");
  DataTypeCombo = PlaceControl<TComboBox>(this, this, "DataTypeCombo", 128, 24, 105, 21);
  Label4 = PlaceCaptioned<TLabel>(this, this, "Label4", 240, 8, 100, 16, "Data");
  DataEdit = PlaceControl<TEdit>(this, this, "DataEdit", 240, 24, 113, 21);

  Button1 = PlaceCaptioned<TButton>(this, this, "Button1", 196, 104, 75, 25, "Insert");
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  Button2 = PlaceCaptioned<TButton>(this, this, "Button2", 278, 104, 75, 25, "Close");
  Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TAddDataForm::FormCreate(TObject*) {
  // LoadDataTypes uses Form1 without a check, so both the window and its install folder must exist
  // here.
  if (Form1 != nullptr && !Form1->DirInfo.InstallDir.empty()) LoadDataTypes();
}

void TAddDataForm::FormShow(TObject*) {
  if (!m_dataTypesLoaded) LoadDataTypes();
}

void TAddDataForm::LoadDataTypes() {
  // The path is built from the install folder as it stands when this runs.
  TIniFile dataTypes(JoinFilePath(Form1->DirInfo.InstallDir, "Templates/datatypes.ini"));
  TStringList sections;
  dataTypes.ReadSections(&sections);
  // Assign replaces the list, so each section name of the file becomes one entry; keys inside
  // sections are not read.
  DataTypeCombo->Items()->Assign(sections);
  m_dataTypesLoaded = true;
}

void TAddDataForm::Button1Click(TObject*) {
  // Name, type and data are joined by single spaces, e.g. "Count", "DWORD" and "0" give "Count
  // DWORD 0"; empty fields still leave their spaces.
  ProjectMgr->AppendGlobalDataLine(DataNameEdit->Text() + " " + DataTypeCombo->Text() + " " + DataEdit->Text());
  // The chosen type is kept for the next line; only the two text fields are emptied.
  DataNameEdit->Clear();
  DataEdit->Clear();
}

void TAddDataForm::Button2Click(TObject*) { Close(); }
