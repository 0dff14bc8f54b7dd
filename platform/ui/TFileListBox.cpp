// File list boxes.
#include "ui/TFileListBox.h"

#include <dirent.h>
#include <memory>

#include "rtl/Exception.h"
#include "rtl/FileMask.h"
#include "rtl/FindFiles.h"
#include "rtl/HostPath.h"

TFileListBox::TFileListBox(TComponent* AOwner) : TListBox(AOwner) {}

void TFileListBox::SetDirectory(const AnsiString& directory) {
  if (directory.empty()) return;
  std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(HostPath(directory).c_str()), closedir);
  if (!folder) throw EInOutError("Cannot open folder " + directory);
  m_directory = directory;
  Update();
}

void TFileListBox::SetMask(const AnsiString& mask) {
  m_mask = mask;
  if (!m_directory.empty()) Update();
}

void TFileListBox::Update() {
  AnsiString separator = m_directory.find('\\') != AnsiString::npos ? "\\" : "/";
  AnsiString folder = m_directory;
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += separator;
  TStringsUpdate update(*Items());
  Items()->Clear();
  for (const TSearchRec& entry : FindEntries(folder + "*", faReadOnly | faHidden | faSysFile | faArchive))
    if (!(entry.Attr & faDirectory) && MatchesMaskList(entry.Name, m_mask)) Items()->Add(entry.Name);
}

AnsiString TFileListBox::FileName() const {
  int index = ItemIndex();
  if (index < 0 || m_directory.empty()) return AnsiString();
  bool ends = m_directory.back() == '\\' || m_directory.back() == '/';
  AnsiString separator = m_directory.find('\\') != AnsiString::npos ? "\\" : "/";
  return m_directory + (ends ? "" : separator) + Items()->Strings(index);
}
