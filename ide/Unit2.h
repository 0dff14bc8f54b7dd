// The editor window "Code Editor Window": one tab page per open file, the message pane and the
// status bar; the main window forwards its File, Edit and Search commands to the first one.
#pragma once

#include "ui/TForm.h"

class TPanel;

class TForm2 : public TForm {
public:
  explicit TForm2(TComponent* AOwner);

  // The message pane, the IDE's one output pane, and its splitter bar.
  TPanel* MessageEdit;
  TPanel* SplitPanel;

  void NewPage();
  void OpenCommand();
  void SaveCommand();
  void SaveAsCommand();
  void SaveAllPages();
  void ClosePage();
  void CloseAllPages();
  void PrintCommand();
  void FindCommand();
  void ReplaceCommand();
  void UndoCommand();
  void CutCommand();
  void CopyCommand();
  void PasteCommand();
  void DeleteCommand();
  void SelectAllCommand();

  void GetMinMaxInfo(TMinMaxInfo& info) override;

  TPoint MaxPosition;
  TPoint MinTrackSize;
  TPoint MaxTrackSize;
};

extern TForm2* Form2;

// Places an editor window below the main window (top: the main window's height) and sets its
// tracking limits.
void PlaceEditorWindow(TForm* window, int top);
