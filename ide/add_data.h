// The add-data window "Add Data Type": appends one data definition line to the project
// manager's global data.
#pragma once

#include "ui/TForm.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;

class TAddDataForm : public TForm {
public:
  explicit TAddDataForm(TComponent* AOwner);

  TLabel* Label3;
  TEdit* DataNameEdit;
  TLabel* Label1;
  TComboBox* DataTypeCombo;
  TLabel* Label4;
  TEdit* DataEdit;
  TButton* Button1;  // "Insert"
  TButton* Button2;  // "Close"

  // The data types come from the install folder's Templates\datatypes.ini, which is known only
  // once the application settings are read: creation reads them when the folder is known by
  // then, else the first showing does. They are read once.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void LoadDataTypes();
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);

private:
  bool m_dataTypesLoaded = false;
};

extern TAddDataForm* AddDataForm;
