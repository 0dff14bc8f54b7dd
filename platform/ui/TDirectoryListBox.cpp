// Folder trees and drive boxes.
#include "ui/TDirectoryListBox.h"

#include <QListWidget>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>

#include "rtl/Exception.h"
#include "rtl/FindFiles.h"
#include "rtl/HostPath.h"
#include "ui/EventDispatch.h"
#include "ui/TDriveComboBox.h"
#include "ui/TFileListBox.h"

namespace {

// Maps to a host path and drops trailing slashes but keeps a lone "/": "/usr/lib//" becomes
// "/usr/lib", "///" becomes "/", and an empty result becomes "/".
AnsiString Normalised(const AnsiString& path) {
  AnsiString host = HostPath(path);
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  return host.empty() ? "/" : host;
}

// These are the file system types that MountPoints leaves out of the drive list; the match is
// exact and case-sensitive.
bool IsPseudoFileSystem(const std::string& type) {
  static const char* const pseudo[] = {"proc",       "sysfs",       "devpts",   "cgroup",  "cgroup2",
                                       "securityfs", "pstore",      "bpf",      "debugfs", "tracefs",
                                       "mqueue",     "hugetlbfs",   "configfs", "fusectl", "devtmpfs",
                                       "autofs",     "binfmt_misc", "nsfs",     "overlay"};
  for (const char* p : pseudo)
    if (type == p) return true;
  return false;
}

// /proc/mounts escapes blanks and the like as \ooo.
AnsiString Unescaped(const std::string& field) {
  AnsiString out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Only a backslash followed by three octal digits is decoded, so "\040" becomes a blank; any
    // other backslash is copied as it is.
    if (field[i] == '\\' && i + 3 < field.size()) {
      int value = 0;
      bool octal = true;
      for (std::size_t k = 1; k <= 3; ++k) {
        char c = field[i + k];
        if (c < '0' || c > '7') octal = false;
        value = value * 8 + (c - '0');
      }
      if (octal) {
        out.push_back(static_cast<char>(value));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

}  // namespace

std::vector<AnsiString> TDriveComboBox::MountPoints() {
  // "/" goes in first, so it leads the list even when /proc/mounts cannot be read, and a later
  // root line is dropped as a duplicate.
  std::vector<AnsiString> points{"/"};
  std::ifstream mounts("/proc/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    // Lines with fewer than three fields are skipped.
    if (!(fields >> device >> point >> type) || IsPseudoFileSystem(type)) continue;
    AnsiString path = Unescaped(point);
    // A point mounted more than once appears once, at its first position.
    if (std::find(points.begin(), points.end(), path) == points.end()) points.push_back(path);
  }
  return points;
}

AnsiString MountPointOf(const AnsiString& path) {
  // The root matches every absolute path, so it is the fallback. The boundary test keeps
  // "/mnt/data2" from counting as inside "/mnt/data". Each call runs MountPoints, so /proc/mounts
  // is read again every time.
  AnsiString best = "/";
  for (const AnsiString& point : TDriveComboBox::MountPoints())
    if (point.size() > best.size() && path.compare(0, point.size(), point) == 0 &&
        (path.size() == point.size() || path[point.size()] == '/'))
      best = point;
  return best;
}

// ---- TDirectoryListBox

TDirectoryListBox::TDirectoryListBox(TComponent* AOwner) : TListBox(AOwner) {
  // Activating an item maps it back to its row, so OpenRow can find the full path in m_rowPaths.
  QObject::connect(ListWidget(), &QListWidget::itemActivated, ListWidget(), [this](QListWidgetItem* item) {
    int row = ListWidget()->row(item);
    CallHandler([&] { OpenRow(row); });
  });
  // getcwd with a null buffer allocates the string, which is why it is freed. If getcwd fails, the
  // list starts at the root.
  char* cwd = getcwd(nullptr, 0);
  m_directory = cwd ? cwd : "/";
  free(cwd);
  m_drive = MountPointOf(m_directory);
  Update();
}

void TDirectoryListBox::OpenRow(int row) {
  // Rows out of range, such as -1, are ignored.
  if (row >= 0 && row < static_cast<int>(m_rowPaths.size())) SetDirectory(m_rowPaths[static_cast<std::size_t>(row)]);
}

void TDirectoryListBox::SetDirectory(const AnsiString& directory) {
  AnsiString path = Normalised(directory);
  // This throws before any member changes, so a failed move leaves the list and Directory as they
  // were.
  CheckFolderReadable(path);
  bool changed = path != m_directory;
  m_directory = path;
  m_drive = MountPointOf(path);
  // The list is rebuilt even when the folder is the same, which refreshes its subfolders, but
  // OnChange runs only on a real change.
  Update();
  if (changed && OnChange) CallHandler([this] { OnChange(this); });
}

void TDirectoryListBox::SetDrive(const AnsiString& drive) {
  AnsiString point = Normalised(drive);
  // Does nothing when the current folder already lies on that mount point; otherwise it jumps to
  // the mount point itself, which can throw.
  if (MountPointOf(m_directory) == point) return;
  SetDirectory(point);
}

void TDirectoryListBox::Update() {
  // m_rowPaths stays parallel to Items: entry i is the full path of row i.
  m_rowPaths.clear();
  TStringsUpdate update(*Items());
  Items()->Clear();
  // The chain from the root to the current folder, each one indented under its parent.
  std::vector<AnsiString> chain{"/"};
  // Each "/" or the end of the string closes a prefix, so "/usr/lib" gives "/", "/usr" and
  // "/usr/lib". Because at starts from 1, the leading slash adds no empty entry.
  for (std::size_t at = 1; at <= m_directory.size(); ++at)
    if (at == m_directory.size() || m_directory[at] == '/') {
      if (at > 1) chain.push_back(m_directory.substr(0, at));
    }
  int depth = 0;
  for (const AnsiString& path : chain) {
    AnsiString name = path == "/" ? "/" : path.substr(path.find_last_of('/') + 1);
    // The indent is two blanks per level, so in that example "lib" shows as "    lib".
    Items()->Add(AnsiString(static_cast<std::size_t>(depth) * 2, ' ') + name);
    m_rowPaths.push_back(path);
    ++depth;
  }
  // Subfolders are listed one level deeper than the current folder; depth is now chain.size().
  AnsiString prefix = m_directory == "/" ? "/" : m_directory + "/";
  for (const TSearchRec& entry : FindEntries(prefix + "*", faDirectory | faHidden)) {
    if (!(entry.Attr & faDirectory) || entry.Name == "." || entry.Name == "..") continue;
    Items()->Add(AnsiString(static_cast<std::size_t>(depth) * 2, ' ') + entry.Name);
    m_rowPaths.push_back(prefix + entry.Name);
  }
  SetItemIndex(static_cast<int>(chain.size()) - 1);
}

// ---- TDriveComboBox

TDriveComboBox::TDriveComboBox(TComponent* AOwner) : TComboBox(AOwner) {
  SetStyle(csDropDownList);
  for (const AnsiString& point : MountPoints()) Items()->Add(point);
  char* cwd = getcwd(nullptr, 0);
  // No list is linked yet, so this only selects the entry.
  SetDrive(MountPointOf(cwd ? cwd : "/"));
  free(cwd);
}

void TDriveComboBox::Change() {
  m_drive = Text();
  // The linked list moves before the base Change runs.
  if (m_dirList) m_dirList->SetDrive(m_drive);
  TComboBox::Change();
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list) {
  m_dirList = list;
  // Linking brings the box into line with the list's current drive.
  if (list) SetDrive(list->Drive());
}

void TDriveComboBox::SetDrive(const AnsiString& drive) {
  m_drive = drive;
  SetItemIndex(Items()->IndexOf(drive));
  // The list is passed the drive even when it is not among the items.
  if (m_dirList) m_dirList->SetDrive(drive);
}
