// The "Add Debugger" dialog: a program and its description for the Tools > Debug submenu.
#pragma once

#include "ui/TForm.h"

class TButton;
class TEdit;
class TGroupBox;
class TLabel;

class TToolConfigAddDebuggerForm : public TForm {
public:
  explicit TToolConfigAddDebuggerForm(TComponent* AOwner);

  // Components of the form description.
  TGroupBox* GroupBox1;
  TLabel* Label1;
  TLabel* Label2;
  TEdit* FileNameEdit;
  TEdit* DescriptionEdit;
  TButton* FileName_Browse;
  TButton* OK_Button;
  TButton* Cancel_Button;

  void FormShow(TObject* Sender);
  void FileName_BrowseClick(TObject* Sender);
  void OK_ButtonClick(TObject* Sender);
  void Cancel_ButtonClick(TObject* Sender);
};
