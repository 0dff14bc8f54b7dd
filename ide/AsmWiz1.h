// The new-project wizard "Basic Assembly Program": names a project, lists modules to include,
// picks the assembler and the target, and creates, writes and opens the new project.
#pragma once

#include <vector>

#include "engines/project/AsmWizPlan.h"
#include "rtl/Result.h"
#include "ui/TForm.h"

class TBevel;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TPanel;
class TRadioButton;

class TAsmWiz : public TForm {
public:
  explicit TAsmWiz(TComponent* AOwner);

  TLabel* Label4;
  TEdit* Edit1;  // project name
  TLabel* Label5;
  TEdit* Edit2;  // location
  TPanel* Panel1;
  TLabel* Label1;
  TListBox* ListBox1;  // modules to include, full paths
  TButton* Button1;
  TLabel* Label3;
  TComboBox* ComboBox1;  // assembler
  TLabel* Label2;
  TRadioButton* RadioButton1;  // Win32 EXE
  TRadioButton* RadioButton3;  // Win32 DLL
  TRadioButton* RadioButton2;  // Console
  TBevel* Bevel1;
  TButton* Button2;
  TButton* Button3;

  void FormShow(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);

  // What the controls hold, as the plan takes it.
  AsmWizChoices Choices() const;
  // Creates the new project from the controls and stores it in the main window's project
  // record. The user is asked first whether existing files may be replaced, then whether the
  // open project's unsaved global data is to be saved; False when the user chose not to replace
  // or cancelled, and then nothing is written. A failure raises with the file it concerns;
  // project.ini and the record stay as they were. Without its setup block the project has no
  // MainCode.asm, and the message pane says why.
  bool CreateProject();

private:
  void BuildTargetFrame();
  AsmWizTarget Target() const;
};

// The code lines of a setup block of asmcode.scr (owner "AsmCode"), or a Missing failure whose
// text says why there are none: the library does not exist, or it holds no such block. A
// library that cannot be read raises Exception naming it.
Result<std::vector<AnsiString>> ReadSetupBlock(const AnsiString& scrFile, const AnsiString& blockName);

extern TAsmWiz* AsmWiz;
