// The product configuration dialog "Orrery Configuration": the install, projects and modules
// folders, with the first-run defaults filled in when it opens.
#pragma once

#include "ui/TForm.h"

class TGroupBox;
class TLabel;
class TEdit;
class TSpeedButton;
class TButton;

class TOrrixConfigForm : public TForm {
public:
  explicit TOrrixConfigForm(TComponent* AOwner);

  TGroupBox* GroupBox1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TEdit* BasePathEdit;
  TEdit* BaseProjPathEdit;
  TEdit* BaseModulePathEdit;
  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton3;
  TButton* OKButton;
  TButton* CancelButton;
  TButton* ToolsButton;
  TButton* CompilerButton;

  void FormCreate(TObject* Sender);
  void OKButtonClick(TObject* Sender);
  void CancelButtonClick(TObject* Sender);
  void ToolsButtonClick(TObject* Sender);
  void CompilerButtonClick(TObject* Sender);
};
