// The add-data window.
#include "add_data.h"

#include "Unit1.h"
#include "projman.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "ui/Vcl.h"

TAddDataForm* AddDataForm = nullptr;

namespace {

template <class Control>
Control* Place(TAddDataForm* form, const char* name, int left, int top, int width, int height) {
  auto* control = new Control(form);
  control->SetName(name);
  control->SetParent(form);
  control->SetBounds(left, top, width, height);
  return control;
}

TLabel* PlaceLabel(TAddDataForm* form, const char* name, const char* caption, int left, int top) {
  auto* label = Place<TLabel>(form, name, left, top, 100, 16);
  label->SetCaption(caption);
  return label;
}

}  // namespace

TAddDataForm::TAddDataForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("AddDataForm");
  SetCaption("Add Data Type");
  SetFormStyle(fsStayOnTop);
  SetBounds(245, 210, 367, 169);
  Font()->SetName("MS Sans Serif");

  Label3 = PlaceLabel(this, "Label3", "Name", 8, 8);
  DataNameEdit = Place<TEdit>(this, "DataNameEdit", 8, 24, 113, 21);
  Label1 = PlaceLabel(this, "Label1", "Data Type", 128, 8);
  DataTypeCombo = Place<TComboBox>(this, "DataTypeCombo", 128, 24, 105, 21);
  Label4 = PlaceLabel(this, "Label4", "Data", 240, 8);
  DataEdit = Place<TEdit>(this, "DataEdit", 240, 24, 113, 21);

  Button1 = Place<TButton>(this, "Button1", 196, 104, 75, 25);
  Button1->SetCaption("Insert");
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  Button2 = Place<TButton>(this, "Button2", 278, 104, 75, 25);
  Button2->SetCaption("Close");
  Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TAddDataForm::FormCreate(TObject*) {
  if (Form1 != nullptr && !Form1->DirInfo.InstallDir.empty()) LoadDataTypes();
}

void TAddDataForm::FormShow(TObject*) {
  if (!m_dataTypesLoaded) LoadDataTypes();
}

void TAddDataForm::LoadDataTypes() {
  TIniFile dataTypes(Form1->DirInfo.InstallDir + "Templates\\datatypes.ini");
  TStringList sections;
  dataTypes.ReadSections(&sections);
  DataTypeCombo->Items()->Assign(sections);
  m_dataTypesLoaded = true;
}

void TAddDataForm::Button1Click(TObject*) {
  ProjectMgr->AppendGlobalDataLine(DataNameEdit->Text() + " " + DataTypeCombo->Text() + " " + DataEdit->Text());
  DataNameEdit->Clear();
  DataEdit->Clear();
}

void TAddDataForm::Button2Click(TObject*) { Close(); }
