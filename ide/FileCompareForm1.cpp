// The "Compare Files" window: lists the offsets at which two files differ.
#include "FileCompareForm1.h"

#include "engines/find_compare/FileCompareEngine.h"
#include "ui/PlaceControl.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TGroupBox.h"
#include "ui/TLabel.h"
#include "ui/TListView.h"
#include "ui/TOpenDialog.h"

// Global window pointer, null until it is assigned.
TFileCompareForm* FileCompareForm = nullptr;

namespace {

// Rows are handed to the view in batches, each time the window processes its messages.
class RowBatch {
public:
  // Construction begins an update and destruction ends it, so the update is also ended when the
  // comparison throws. ShowAndProcessMessages ends the update and reopens it around
  // ProcessMessages, so the rows added so far are painted and Stop or Cancel clicks are handled.
  explicit RowBatch(TListItems* items) : m_items(items) { m_items->BeginUpdate(); }
  ~RowBatch() { m_items->EndUpdate(); }
  RowBatch(const RowBatch&) = delete;
  RowBatch& operator=(const RowBatch&) = delete;
  void ShowAndProcessMessages() {
    m_items->EndUpdate();
    Application->ProcessMessages();
    m_items->BeginUpdate();
  }

private:
  TListItems* m_items;
};

}  // namespace

TFileCompareForm::TFileCompareForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("FileCompareForm");
  SetCaption("Compare Files");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetPosition(poDesigned);
  SetLeft(92);
  SetTop(23);
  SetClientWidth(465);
  SetClientHeight(371);
  Font()->SetName("MS Sans Serif");

  BuildGroup();
  FileName1 = PlaceControl<TEdit>(this, this, "", 16, 40, 353, 21);
  FileName2 = PlaceControl<TEdit>(this, this, "", 16, 88, 353, 21);
  CompareButton = PlaceCaptioned<TButton>(this, this, "", 376, 128, 75, 25, "Compare");
  CompareButton->OnClick = [this](TObject* sender) { CompareButtonClick(sender); };
  CancelButton = PlaceCaptioned<TButton>(this, this, "", 288, 128, 75, 25, "Cancel");
  CancelButton->OnClick = [this](TObject* sender) { CancelButtonClick(sender); };
  BuildResults();
  SetTabOrders({GroupBox1, FileName1, FileName2, CompareButton, ResultsListView, CancelButton});
  SetTabOrders({Browse2, Browse1});
  m_engine = std::make_unique<FileCompareEngine>();
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

TFileCompareForm::~TFileCompareForm() = default;

void TFileCompareForm::BuildGroup() {
  GroupBox1 = PlaceCaptioned<TGroupBox>(this, this, "", 8, 8, 449, 113, "Compare Files");
  Label1 = PlaceCaptioned<TLabel>(this, GroupBox1, "", 8, 16, 50, 13, "First File");
  Browse1 = PlaceCaptioned<TButton>(this, GroupBox1, "", 368, 32, 75, 25, "Browse...");
  Browse1->OnClick = [this](TObject* sender) { Browse1Click(sender); };
  Label2 = PlaceCaptioned<TLabel>(this, GroupBox1, "", 8, 64, 50, 13, "Second File");
  Browse2 = PlaceCaptioned<TButton>(this, GroupBox1, "", 368, 80, 75, 25, "Browse...");
  Browse2->OnClick = [this](TObject* sender) { Browse2Click(sender); };
}

void TFileCompareForm::BuildResults() {
  ResultsCaption = PlaceCaptioned<TLabel>(this, this, "", 9, 137, 150, 13, "Results");
  ResultsListView = PlaceControl<TListView>(this, this, "", 8, 160, 449, 206);
  ResultsListView->SetViewStyle(vsReport);
  // The list view grows its item storage 64 items at a time, which suits comparisons that add many
  // rows.
  ResultsListView->SetAllocBy(64);
  ResultsListView->SetReadOnly(false);
  const std::pair<const char*, int> columns[] = {
      {"Decimal Offset", 125}, {"Hex Offset", 125}, {"First File", 75}, {"Second File", 75}};
  for (const auto& [caption, width] : columns) {
    TListColumn* column = ResultsListView->Columns()->Add();
    column->SetCaption(caption);
    column->SetWidth(width);
  }
}

void TFileCompareForm::FormCreate(TObject*) {
  // FileName1 copies the just-emptied FileName2, so both boxes start blank.
  FileName2->SetText("");
  FileName1->SetText(FileName2->Text());
  ResultsListView->Items()->Clear();
  ResultsCaption->SetCaption("Results");
  CompareButton->SetCaption("Compare");
  StopCompare = 0;
}

// ---- Browse

void TFileCompareForm::BrowseInto(TEdit* edit) {
  std::unique_ptr<TOpenDialog> dialog(new TOpenDialog(this));
  dialog->SetFilter("All files (*.*)|*.*");
  if (dialog->Execute()) edit->SetText(dialog->FileName());
}

void TFileCompareForm::Browse1Click(TObject*) { BrowseInto(FileName1); }

void TFileCompareForm::Browse2Click(TObject*) { BrowseInto(FileName2); }

// ---- Compare, Stop and Cancel

void TFileCompareForm::CompareButtonClick(TObject*) {
  // While a run is going the button reads "Stop". A click then only sets StopCompare, which the
  // running loop sees at its next stop test.
  if (CompareButton->Caption() != "Compare") {
    StopCompare = 1;
    return;
  }
  StartCompare();
}

void TFileCompareForm::StartCompare() {
  // Cleared so that a Stop or Cancel from an earlier run does not end this one at once.
  StopCompare = 0;
  // The paths are captured once, so the summary uses them even if the boxes are edited during the
  // run.
  const AnsiString first = FileName1->Text();
  const AnsiString second = FileName2->Text();
  const Result<void> opened = m_engine->Open(first, second);
  if (!opened) {
    Application->MessageBox(opened.error().message, "Error", MB_OK | MB_ICONERROR);
    return;
  }
  // Answering No closes the files the engine opened, because RunCompare is never reached.
  if (m_engine->SizesDiffer() && Application->MessageBox("Selected files are not the same size. Compare anyway?",
                                                         "Confirmation", MB_YESNO | MB_ICONQUESTION) != IDYES) {
    m_engine->Close();
    return;
  }
  RunCompare(first, second);
}

// The summary names a longer file by the path it was compared under, whatever the box says now.
void TFileCompareForm::RunCompare(const AnsiString& first, const AnsiString& second) {
  ResultsListView->Items()->Clear();
  CompareButton->SetCaption("Stop");
  ResultsCaption->SetCaption("Comparing, please wait...");
  // Declared outside the block so the result outlives RowBatch, whose destruction ends the update
  // before the captions are reset.
  Result<FileCompareEngine::Comparison> result;
  {
    RowBatch batch(ResultsListView->Items());
    // The engine gets three callbacks: one adds each differing row, one is the stop test (Stop,
    // Cancel or application shutdown), and one is the batch point where the view repaints and
    // messages run.
    result = m_engine->Compare({[this](const FileCompareRow& row) { AddRow(row); },
                                [this] { return StopCompare != 0 || Application->Terminated(); },
                                [&batch] { batch.ShowAndProcessMessages(); }});
  }
  CompareButton->SetCaption("Compare");
  ResultsCaption->SetCaption("Results");
  // Only a completed run shows a summary. A stopped run ends silently, keeping the rows found so
  // far.
  if (!result)
    Application->MessageBox(result.error().message, "Error", MB_OK | MB_ICONERROR);
  else if (result->end == WorkEnd::Completed)
    Application->MessageBox(m_engine->Summary(*result, first, second), "Results", MB_OK | MB_ICONINFORMATION);
}

void TFileCompareForm::AddRow(const FileCompareRow& row) {
  TListItem* item = ResultsListView->Items()->Add();
  item->SetCaption(row.decimalOffset);
  item->SubItems()->Add(row.hexOffset);
  item->SubItems()->Add(row.first);
  item->SubItems()->Add(row.second);
}

void TFileCompareForm::CancelButtonClick(TObject*) {
  // Cancel also stops a running comparison. The loop ends at its next stop test while the window
  // is already hidden.
  StopCompare = 1;
  Hide();
}
