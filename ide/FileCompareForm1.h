// The "Compare Files" window: lists the offsets at which two files differ.
#pragma once

#include <memory>

#include "ui/TForm.h"

class FileCompareEngine;
struct FileCompareRow;
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;

class TFileCompareForm : public TForm {
public:
  explicit TFileCompareForm(TComponent* AOwner);
  ~TFileCompareForm() override;

  TGroupBox* GroupBox1;
  TLabel* Label1;
  TButton* Browse1;
  TLabel* Label2;
  TButton* Browse2;
  TEdit* FileName1;
  TEdit* FileName2;
  TButton* CompareButton;
  TButton* CancelButton;
  TLabel* ResultsCaption;
  TListView* ResultsListView;

  void FormCreate(TObject* Sender);
  void Browse1Click(TObject* Sender);
  void Browse2Click(TObject* Sender);
  void CompareButtonClick(TObject* Sender);
  void CancelButtonClick(TObject* Sender);

  // 1 asks the running comparison to stop; set by Stop and Cancel.
  unsigned char StopCompare = 0;

private:
  void BuildGroup();
  void BuildResults();
  void BrowseInto(TEdit* edit);
  void StartCompare();
  void RunCompare(const AnsiString& first, const AnsiString& second);
  void AddRow(const FileCompareRow& row);

  std::unique_ptr<FileCompareEngine> m_engine;
};

extern TFileCompareForm* FileCompareForm;
