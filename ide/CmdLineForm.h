// The command-line runner "Command Line": starts a build tool or any program and shows what it
// wrote in the message pane, without freezing the windows while it runs.
#pragma once

#include <memory>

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
  // 1: a build command opened the window and both output streams are captured; 0: Command
  // Line opened it and only standard error is captured.
  int CaptureOutput = 0;

  TLabel* Label1;
  TLabel* Label;
  TEdit* ExeNameEdit;
  TEdit* CmdLineEdit;
  TButton* OKButton;
  // Gives the run time its first look at the output of a program that is still running.
  TTimer* FirstLookTimer;

  void FormShow(TObject* Sender);
  void OKButtonClick(TObject* Sender);
  void FirstLookTimerTimer(TObject* Sender);

  // Copies ProgramFile and ProgramArgs into the edits, also while the window is shown.
  void FillEdits();
  // Whether a started program is still running; Run waits for it to end before it starts another.
  bool Running() const { return m_watcher != nullptr; }

private:
  void RunEnded();
  void LoadCaptureIntoPane();
  void AddToPane(const AnsiString& line);

  std::unique_ptr<ProcessWatcher> m_watcher;
  AnsiString m_capturePath;
  bool m_firstLookPending = false;
};

extern TExecutableCmdForm* ExecutableCmdForm;
