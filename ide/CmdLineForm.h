// The command-line runner "Command Line": starts a build tool or any program and shows what it
// wrote in the message pane, without freezing the windows while it runs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engines/build_commands/CaptureRun.h"
#include "rtl/AnsiString.h"
#include "ui/TForm.h"

class ProcessWatcher;
class TButton;
class TEdit;
class TLabel;
class TTimer;

class TExecutableCmdForm : public TForm {
public:
  explicit TExecutableCmdForm(TComponent* AOwner);
  ~TExecutableCmdForm() override;

  // What the next show puts into the two edits; only the main window's Run commands set them.
  AnsiString ProgramFile;
  AnsiString ProgramArgs;
  // 1: a build command opened the window; 0: Command Line opened it. Both capture standard
  // output and standard error: Linux gives the program no console window that would show them.
  int CaptureOutput = 0;
  // The most a run's capture file takes (tests lower it); see kCaptureFileLimit.
  std::uint64_t CaptureLimit = kCaptureFileLimit;

  TLabel* Label1;
  TLabel* Label;
  TEdit* ExeNameEdit;
  TEdit* CmdLineEdit;
  TButton* OKButton;
  // Gives the run time its first look at the output of a program that is still running.
  TTimer* FirstLookTimer;

  void FormShow(TObject* Sender);
  // The window stepping aside while it has the keyboard gives it back to the editor page the
  // user came from.
  void FormHide(TObject* Sender);
  void OKButtonClick(TObject* Sender);
  void FirstLookTimerTimer(TObject* Sender);

  // Copies ProgramFile and ProgramArgs into the edits, also while the window is shown.
  void FillEdits();
  // Whether the program of the latest Run is still running. Run is refused only until that
  // run's window has stepped aside; a program still running then runs on, and the next Run
  // makes it an earlier run whose end no longer changes the pane.
  bool Running() const { return m_watcher != nullptr; }
  // The file the next Run captures into, below the install folder.
  AnsiString CaptureFile() const;

private:
  // A key typed into an edit, or a click on one, while the run waits for its first look: the
  // user has turned to the window, which then does not step aside under their hands.
  void UserTurnedToWindow();
  void RunEnded(unsigned run);
  void RetireLatestRun();
  void LoadCaptureIntoPane();
  void AddToPane(const AnsiString& line);

  // A program of an earlier run that still runs: its output is dropped, as its capture file
  // has been replaced.
  struct EarlierRun {
    unsigned run;
    std::unique_ptr<ProcessWatcher> watcher;
    std::unique_ptr<ProcessCaptureFile> capture;
  };

  // The latest run's program while it runs, and its capture until the next run.
  std::unique_ptr<ProcessWatcher> m_watcher;
  std::unique_ptr<ProcessCaptureFile> m_capture;
  unsigned m_latestRun = 0;
  std::vector<EarlierRun> m_earlierRuns;
  AnsiString m_capturePath;
  bool m_firstLookPending = false;
  bool m_userTurnedToWindow = false;
};

extern TExecutableCmdForm* ExecutableCmdForm;
