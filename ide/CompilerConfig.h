// The "Compiler Setup" dialog: the assemblers' programs and switches, and the default assembler.
#pragma once

#include "engines/config_dialogs/CompilerSettings.h"
#include "ui/TForm.h"

class TBevel;
class TButton;
class TComboBox;
class TEdit;
class TLabel;

class TCompilerConfigForm : public TForm {
public:
  explicit TCompilerConfigForm(TComponent* AOwner);

  // Components of the form description.
  TComboBox* CompilerComboBox;
  TButton* OKButton;
  TButton* CancelButton;
  TEdit* CompileExeEdit;
  TButton* CompileBrowseButton;
  TEdit* CompileCmdEdit;
  TEdit* CompileIncEdit;
  TEdit* CompilerErrorEdit;
  TEdit* DebugInfoEdit;
  TEdit* LineNumEdit;
  TEdit* LinkExeEdit;
  TButton* LinkBrowseButton;
  TEdit* LinkCmdEdit;
  TEdit* LinkIncEdit;
  TEdit* LinkerErrorEdit;
  TEdit* LinkNoLibEdit;
  TEdit* LinkDebugEdit;
  TEdit* MakeExeEdit;
  TButton* MakeBrowseButton;
  TEdit* ResCompilerEdit;
  TButton* RCBrowseButton;
  TComboBox* DefaultAsmCombo;
  TComboBox* DefaultCPUCombo;
  TComboBox* DefaultOSCombo;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  TLabel* Label13;
  TLabel* Label14;
  TLabel* Label15;
  TLabel* Label16;
  TLabel* Label17;
  TLabel* Label18;
  TBevel* Bevel1;
  TBevel* Bevel2;
  TBevel* Bevel3;
  TBevel* Bevel4;

  void FormShow(TObject* Sender);
  // Fills the fourteen edits from the section the Assembler box names; no section empties them.
  void LoadAssemblerSection();
  void CompilerComboBoxChange(TObject* Sender);
  void CompileBrowseButtonClick(TObject* Sender);
  void LinkBrowseButtonClick(TObject* Sender);
  void MakeBrowseButtonClick(TObject* Sender);
  void RCBrowseButtonClick(TObject* Sender);
  void OKButtonClick(TObject* Sender);
  void CancelButtonClick(TObject* Sender);

private:
  void BuildControls();
  void MakeRoomForCaptions();
  CompilerSettings EditedSettings() const;
  // The main window's shared open dialog; a confirmed file's full path goes into the edit.
  static void BrowseInto(TEdit* edit);
};
