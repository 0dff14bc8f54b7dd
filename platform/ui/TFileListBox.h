// TFileListBox: the files of one folder that match Mask (DOS wildcards without regard to case,
// several separated by ";"), sorted by name. FileName is the selected file's full path: the
// folder, a separator in the folder's own style and the name ("" when nothing is selected).
// With DragMode dmAutomatic the list is a drag source; drop targets get the list as Source.
#pragma once

#include "ui/TListBox.h"

// EInOutError "Cannot open folder %s" unless folder can be listed.
void CheckFolderReadable(const AnsiString& folder);
// folder and name joined by a separator in the folder's own style ("\\" or "/").
AnsiString JoinInFolderStyle(const AnsiString& folder, const AnsiString& name);

class TFileListBox : public TListBox {
public:
  explicit TFileListBox(TComponent* AOwner);

  const AnsiString& Directory() const { return m_directory; }
  // Lists the folder; "" leaves the list as it is. EInOutError "Cannot open folder %s" when the
  // folder cannot be listed (the list then stays as it was).
  void SetDirectory(const AnsiString& directory);
  const AnsiString& Mask() const { return m_mask; }
  void SetMask(const AnsiString& mask);
  AnsiString FileName() const;
  // Lists the folder again.
  void Update();

private:
  AnsiString m_directory;
  AnsiString m_mask = "*.*";
};
