// TDriveComboBox: the "drives" of this system: "/" and the mounted file systems, each shown by
// its mount point. Changing the selection moves the linked directory list (DirList) there.
#pragma once

#include "ui/TComboBox.h"

class TDirectoryListBox;

class TDriveComboBox : public TComboBox {
public:
  explicit TDriveComboBox(TComponent* AOwner);

  TDirectoryListBox* DirList() const { return m_dirList; }
  void SetDirList(TDirectoryListBox* list);
  const AnsiString& Drive() const { return m_drive; }
  void SetDrive(const AnsiString& drive);
  // The mount points, "/" first, then the others in /proc/mounts order; pseudo file systems left out.
  static std::vector<AnsiString> MountPoints();

protected:
  void Change() override;

private:
  TDirectoryListBox* m_dirList = nullptr;
  AnsiString m_drive = "/";
};

// The mount point holding path (the longest mount point that is a prefix of it).
AnsiString MountPointOf(const AnsiString& path);
