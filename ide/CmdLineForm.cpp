// The command-line runner "Command Line".
#include "CmdLineForm.h"

#include <QWidget>

#include "Unit1.h"
#include "Unit2.h"
#include "rtl/Exception.h"
#include "ui/PlaceControl.h"
#include "ui/ProcessWatcher.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TLabel.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/TTimer.h"

TExecutableCmdForm* ExecutableCmdForm = nullptr;

namespace {

// How long a run leaves the window up before it shows what a still running program has written.
constexpr int kFirstLookMilliseconds = 3000;

}  // namespace

TExecutableCmdForm::TExecutableCmdForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("ExecutableCmdForm");
  SetCaption("Command Line");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(564);
  SetClientHeight(60);
  Font()->SetName("MS Sans Serif");

  Label1 = PlaceCaptioned<TLabel>(this, this, "", 8, 8, 60, 13, "Command:");
  Label = PlaceCaptioned<TLabel>(this, this, "", 144, 8, 60, 13, "Arguments:");
  ExeNameEdit = PlaceControl<TEdit>(this, this, "ExeNameEdit", 8, 24, 121, 21);
  CmdLineEdit = PlaceControl<TEdit>(this, this, "CmdLineEdit", 144, 24, 329, 21);
  OKButton = PlaceCaptioned<TButton>(this, this, "OKButton", 480, 24, 75, 25, "Run");
  OKButton->SetDefault(true);
  OKButton->OnClick = [this](TObject* sender) { OKButtonClick(sender); };
  SetTabOrders({CmdLineEdit, OKButton, ExeNameEdit});
  for (TEdit* edit : {ExeNameEdit, CmdLineEdit}) {
    // Return presses Run; every other key and a click go to the edit.
    edit->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
      if (key != VK_RETURN) UserTurnedToWindow();
    };
    edit->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { UserTurnedToWindow(); };
  }

  FirstLookTimer = new TTimer(this);
  FirstLookTimer->SetEnabled(false);
  FirstLookTimer->SetInterval(kFirstLookMilliseconds);
  FirstLookTimer->OnTimer = [this](TObject* sender) { FirstLookTimerTimer(sender); };

  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnHide = [this](TObject* sender) { FormHide(sender); };
}

// A program still running goes on by itself; only the watch on it and its capture end here, so
// what it writes from now on fails as a write into a closed pipe does.
TExecutableCmdForm::~TExecutableCmdForm() = default;

void TExecutableCmdForm::FormShow(TObject*) { FillEdits(); }

// Left to itself the window system would hand the keyboard to whichever window it picks next
// (the main window's strip), where the next key is lost.
void TExecutableCmdForm::FormHide(TObject*) {
  if (!Widget()->isActiveWindow()) return;
  TForm2* window = WorkingEditorWindow();
  if (TRichEdit* page = window ? window->ActiveEditor() : nullptr) page->SetFocus();
}

void TExecutableCmdForm::UserTurnedToWindow() {
  if (m_firstLookPending) m_userTurnedToWindow = true;
}

void TExecutableCmdForm::FillEdits() {
  ExeNameEdit->SetText(ProgramFile);
  CmdLineEdit->SetText(ProgramArgs);
}

// ---- Run --------------------------------------------------------------------------------------

AnsiString TExecutableCmdForm::CaptureFile() const {
  return CaptureFilePath(Form1->InstallFolder(Form1->ProgramFolder()));
}

void TExecutableCmdForm::OKButtonClick(TObject*) {
  if (m_firstLookPending) return;
  m_userTurnedToWindow = false;
  // The capture file is made anew below, so from here on the pane is this run's.
  RetireLatestRun();
  const unsigned run = ++m_latestRun;
  m_capturePath = CaptureFile();
  Result<CaptureStart> start =
      StartCapturedProgram({ExeNameEdit->Text(), CmdLineEdit->Text(), m_capturePath, CaptureLimit});
  if (!start) {
    AddToPane(start.error().message);
    Hide();
    return;
  }
  OKButton->SetEnabled(false);
  m_firstLookPending = true;
  m_capture = std::move(start->capture);
  m_watcher = std::make_unique<ProcessWatcher>(std::move(start->process), [this, run](int) { RunEnded(run); });
  FirstLookTimer->SetEnabled(true);
}

void TExecutableCmdForm::FirstLookTimerTimer(TObject*) {
  FirstLookTimer->SetEnabled(false);
  if (!m_firstLookPending) return;
  m_firstLookPending = false;
  // A window the user is typing in stays where their keys go.
  if (!m_userTurnedToWindow) Hide();
  // The user may start the next command while this one runs on.
  OKButton->SetEnabled(true);
  LoadCaptureIntoPane();
}

// The capture of a program that has ended goes: its pipe is closed, so nothing the program left
// running can write into a file any more.
void TExecutableCmdForm::RetireLatestRun() {
  if (m_watcher) {
    m_capture->Discard();
    m_earlierRuns.push_back({m_latestRun, std::move(m_watcher), std::move(m_capture)});
  }
  m_capture.reset();
}

void TExecutableCmdForm::RunEnded(unsigned run) {
  if (run != m_latestRun) {
    // Its capture file has been replaced by a later run's: nothing of it is shown.
    std::erase_if(m_earlierRuns, [run](const EarlierRun& earlier) { return earlier.run == run; });
    return;
  }
  FirstLookTimer->SetEnabled(false);
  m_watcher.reset();
  m_capture->CopyPending();
  OKButton->SetEnabled(true);
  // After the first look, or once the user turned to it, the window is the user's again: it
  // stays as they left it.
  const bool hide = m_firstLookPending && !m_userTurnedToWindow;
  m_firstLookPending = false;
  LoadCaptureIntoPane();
  if (hide) Hide();
}

// The first editor window's message pane is the IDE's one output pane.
void TExecutableCmdForm::LoadCaptureIntoPane() {
  const Result<AnsiString> output = RunOutputForPane(*m_capture, m_capturePath);
  if (!output) throw EFOpenError(output.error().message);
  Form2->MessageEdit->Lines()->LoadFromStream(*output);
}

void TExecutableCmdForm::AddToPane(const AnsiString& line) { Form2->MessageEdit->Lines()->Add(line); }
