// The "Find Files" window: lists the files of a folder tree by mask or by content.
#include "FileFindForm1.h"

#include <algorithm>

#include "engines/find_compare/FileFindEngine.h"
#include "engines/find_compare/FileFindPattern.h"
#include "ui/PlaceControl.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TDirectoryListBox.h"
#include "ui/TDriveComboBox.h"
#include "ui/TEdit.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"

TFileFindForm* FileFindForm = nullptr;

TFileFindForm::TFileFindForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("FileFindForm");
  SetCaption("Find Files");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(385);
  SetClientHeight(418);
  Font()->SetName("MS Sans Serif");

  BuildGroup();
  Find = PlaceCaptioned<TButton>(this, this, "", 208, 256, 75, 25, "Find");
  Find->OnClick = [this](TObject* sender) { FindClick(sender); };
  Cancel = PlaceCaptioned<TButton>(this, this, "", 296, 256, 75, 25, "Cancel");
  Cancel->OnClick = [this](TObject* sender) { CancelClick(sender); };
  Label4 = PlaceCaptioned<TLabel>(this, this, "", 8, 264, 50, 13, "Results");
  ResultsList = PlaceControl<TListBox>(this, this, "", 8, 288, 369, 121);

  SetTabOrders({Find, Cancel, ResultsList, GroupBox1});

  m_engine = std::make_unique<FileFindEngine>(FileFindCallbacks{
      [this](const std::string& line) { ResultsList->Items()->Add(line); },
      [this] { return StopSearch != 0 || Application->Terminated(); }, [] { Application->ProcessMessages(); }});
}

TFileFindForm::~TFileFindForm() = default;

void TFileFindForm::BuildGroup() {
  GroupBox1 = PlaceCaptioned<TGroupBox>(this, this, "", 8, 8, 369, 241, "Find Files");
  Label5 = PlaceCaptioned<TLabel>(this, GroupBox1, "", 8, 16, 50, 13, "Drive");
  DriveComboBox = PlaceControl<TDriveComboBox>(this, GroupBox1, "", 64, 16, 297, 21);
  Label1 = PlaceCaptioned<TLabel>(this, GroupBox1, "", 8, 40, 50, 13, "Directory");
  DirTree = PlaceControl<TDirectoryListBox>(this, GroupBox1, "", 64, 40, 297, 105);
  DirTree->OnChange = [this](TObject* sender) { DirTreeChange(sender); };
  DriveComboBox->SetDirList(DirTree);
  Label2 = PlaceCaptioned<TLabel>(this, GroupBox1, "", 8, 152, 50, 13, "File Mask");
  FileMask = PlaceControl<TEdit>(this, GroupBox1, "", 64, 152, 297, 21);
  FileMask->SetText("*.*");
  Recurse = PlaceCaptioned<TCheckBox>(this, GroupBox1, "", 64, 184, 150, 17, "Search Subdirectories");
  FindHex = PlaceCaptioned<TCheckBox>(this, GroupBox1, "", 224, 184, 97, 17, "Find Hex");
  Label3 = PlaceCaptioned<TLabel>(this, GroupBox1, "", 8, 208, 50, 13, "Containing");
  TargetEdit = PlaceControl<TEdit>(this, GroupBox1, "", 65, 207, 296, 21);
  MakeRoomForCaptions();
  SetTabOrders({FileMask, Recurse, TargetEdit, FindHex, DirTree, DriveComboBox});
}

// The window was laid out for a narrower font than the one used here. Where a caption of the
// labels column is wider than its room, the controls beside it start further right (keeping
// their right edge), so every caption shows whole and the column stays aligned; the check boxes
// get the width of their captions.
void TFileFindForm::MakeRoomForCaptions() {
  constexpr int kGap = 4;
  int column = DirTree->Left();
  for (const TLabel* label : {Label5, Label1, Label2, Label3}) column = std::max(column, RightOf(label) + kGap);
  for (TControl* control : std::initializer_list<TControl*>{DriveComboBox, DirTree, FileMask, TargetEdit})
    StartAtLeast(control, column);
  const int shift = std::max(0, column - Recurse->Left());
  Recurse->SetBounds(Recurse->Left() + shift, Recurse->Top(), std::max(Recurse->Width(), CaptionWidth(Recurse)),
                     Recurse->Height());
  FindHex->SetBounds(std::max(FindHex->Left() + shift, RightOf(Recurse) + kGap), FindHex->Top(),
                     std::max(FindHex->Width(), CaptionWidth(FindHex)), FindHex->Height());
}

// ---- Find and Stop

void TFileFindForm::FindClick(TObject*) {
  if (Find->Caption() == "Stop") {
    StopSearch = 1;
    Find->SetCaption("Find");
    return;
  }
  // A stopped walk that has not yet returned still runs: one walk at a time.
  if (m_engine->Running()) return;
  StartSearch();
}

void TFileFindForm::StartSearch() {
  StopSearch = 0;
  SearchText = TargetEdit->Text();
  const Result<FileFindPattern> pattern = FileFindPattern::From(SearchText, FindHex->Checked());
  if (!pattern) {
    Application->MessageBox(pattern.error().message, "Error", MB_OK | MB_ICONERROR);
    SearchText.clear();
    return;
  }
  RunWalk(pattern->bytes);
  SearchText.clear();
  SearchBytes.clear();
  SearchLength = 0;
}

void TFileFindForm::RunWalk(const std::optional<std::string>& pattern) {
  ResultsList->Clear();
  Find->SetCaption("Stop");
  SearchBytes = pattern.value_or(std::string());
  SearchLength = static_cast<int>(SearchBytes.size());
  m_engine->Run({DirTree->Directory(), FileMask->Text(), Recurse->Checked(), pattern});
  Find->SetCaption("Find");
}

// ---- Cancel and the folder tree

void TFileFindForm::CancelClick(TObject*) {
  StopSearch = 1;
  Find->SetCaption("Find");
  Hide();
}

// A folder tree here can cross into another mounted file system; the drive box then names that
// one, so the tree is never sent back to the drive it came from.
void TFileFindForm::DirTreeChange(TObject*) {
  try {
    DriveComboBox->SetDrive(MountPointOf(DirTree->Directory()));
  } catch (...) {
  }
}
