// TDirectoryListBox: a folder tree: the folders from the drive (a mount point) down to the current
// folder, then the current folder's subfolders. Double-clicking a folder opens it; OnChange runs
// when Directory changes, by the user or by code.
#pragma once

#include "ui/TListBox.h"

class TDirectoryListBox : public TListBox {
public:
  explicit TDirectoryListBox(TComponent* AOwner);

  // An absolute host path without a trailing separator ("/" for the root).
  const AnsiString& Directory() const { return m_directory; }
  // EInOutError "Cannot open folder %s" when it is not a readable folder.
  void SetDirectory(const AnsiString& directory);
  // The mount point the tree starts from.
  const AnsiString& Drive() const { return m_drive; }
  // Moves to that mount point (the folder itself when Directory is not inside it).
  void SetDrive(const AnsiString& drive);
  void Update();

  TNotifyEvent OnChange;

private:
  void OpenRow(int row);
  std::vector<AnsiString> m_rowPaths;
  AnsiString m_directory;
  AnsiString m_drive = "/";
};
