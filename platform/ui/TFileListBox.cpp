// File list boxes.
#include "ui/TFileListBox.h"

#include <dirent.h>

#include "rtl/DirectoryStream.h"
#include "rtl/Exception.h"
#include "rtl/FileMask.h"
#include "rtl/FindFiles.h"
#include "rtl/HostPath.h"

void CheckFolderReadable(const AnsiString& folder) {
  // Opening the folder is the test; the message names the path as given, not its host form.
  DirectoryStream listing(::opendir(HostPath(folder).c_str()));
  if (!listing) throw EInOutError("Cannot open folder " + folder);
}

AnsiString JoinInFolderStyle(const AnsiString& folder, const AnsiString& name) {
  // A trailing "\" or "/" is reused. Otherwise a backslash anywhere in folder chooses "\": "C:\x"
  // and "a" give "C:\x\a", while "/tmp" gives "/tmp/a".
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
  return folder + (folder.find('\\') != AnsiString::npos ? "\\" : "/") + name;
}

TFileListBox::TFileListBox(TComponent* AOwner) : TListBox(AOwner) {}

void TFileListBox::SetDirectory(const AnsiString& directory) {
  if (directory.empty()) return;
  CheckFolderReadable(directory);
  m_directory = directory;
  Update();
}

void TFileListBox::SetMask(const AnsiString& mask) {
  m_mask = mask;
  // Before a folder is set there is nothing to list.
  if (!m_directory.empty()) Update();
}

void TFileListBox::Update() {
  TStringsUpdate update(*Items());
  Items()->Clear();
  // Folders are left out of the search flags and are also filtered by Attr.
  for (const TSearchRec& entry :
       FindEntries(JoinInFolderStyle(m_directory, "*"), faReadOnly | faHidden | faSysFile | faArchive))
    if (!(entry.Attr & faDirectory) && MatchesMaskList(entry.Name, m_mask)) Items()->Add(entry.Name);
}

AnsiString TFileListBox::FileName() const {
  int index = ItemIndex();
  // This also gives "" before any folder is set.
  if (index < 0 || m_directory.empty()) return AnsiString();
  return JoinInFolderStyle(m_directory, Items()->Strings(index));
}
