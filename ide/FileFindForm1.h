// The "Find Files" window: lists the files of a folder tree by mask or by content.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/TForm.h"

class FileFindEngine;
class TButton;
class TCheckBox;
class TDirectoryListBox;
class TDriveComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;

class TFileFindForm : public TForm {
public:
  explicit TFileFindForm(TComponent* AOwner);
  ~TFileFindForm() override;

  TGroupBox* GroupBox1;
  TLabel* Label5;
  TDriveComboBox* DriveComboBox;
  TLabel* Label1;
  TDirectoryListBox* DirTree;
  TLabel* Label2;
  TEdit* FileMask;
  TCheckBox* Recurse;
  TCheckBox* FindHex;
  TLabel* Label3;
  TEdit* TargetEdit;
  TButton* Find;
  TButton* Cancel;
  TLabel* Label4;
  TListBox* ResultsList;

  void FindClick(TObject* Sender);
  void CancelClick(TObject* Sender);
  void DirTreeChange(TObject* Sender);

  // 1 asks the running walk to stop; set by Stop and Cancel, cleared when a search starts.
  unsigned char StopSearch = 0;
  // The running content search's pattern, and the text it was made from.
  int SearchLength = 0;
  std::string SearchBytes;
  AnsiString SearchText;

private:
  void BuildGroup();
  void MakeRoomForCaptions();
  void StartSearch();
  void RunWalk(const std::optional<std::string>& pattern);

  std::unique_ptr<FileFindEngine> m_engine;
};

extern TFileFindForm* FileFindForm;
