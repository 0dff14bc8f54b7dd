// File open and save dialogs.
#include "ui/TOpenDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "rtl/HostPath.h"
#include "rtl/SysUtils.h"
#include "ansitext/AnsiText.h"
#include "ui/DialogHooks.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"

namespace {

std::vector<AnsiString> SplitAt(const AnsiString& s, char separator) {
  std::vector<AnsiString> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = s.find(separator, start);
    parts.push_back(s.substr(start, end == AnsiString::npos ? AnsiString::npos : end - start));
    if (end == AnsiString::npos) return parts;
    start = end + 1;
  }
}

// The folder of a file, as an absolute host path.
std::string HostFolderOf(const AnsiString& fileName) {
  std::string path = AbsoluteHostPath(HostPath(fileName));
  std::size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Where the dialog opens, as a host path: InitialDir, else the folder of FileName, else the
// current folder. Worked out in bytes, so a folder whose name is not UTF-8 is found too.
std::string StartFolder(const FileDialogRequest& request) {
  if (!request.InitialDir.empty() && DirectoryExists(request.InitialDir))
    return AbsoluteHostPath(HostPath(request.InitialDir));
  if (!request.FileName.empty() && request.FileName.find_first_of("/\\") != AnsiString::npos) {
    std::string folder = HostFolderOf(request.FileName);
    if (DirectoryExists(folder)) return folder;
  }
  return GetCurrentDir();
}

bool ExistsAsGiven(const AnsiString& hostPath) {
  struct stat st;
  return ::stat(hostPath.c_str(), &st) == 0;
}

// A name typed without an extension names the file of that name when there is one, and the file
// with the default extension otherwise (so "Makefile" opens the Makefile, "main" main.asm).
AnsiString WithExtensionUnlessItExists(const AnsiString& name, const AnsiString& defaultExt) {
  if (defaultExt.empty() || ExistsAsGiven(name)) return name;
  std::size_t slash = name.find_last_of("/\\");
  std::size_t dot = name.find_last_of('.');
  if (dot != AnsiString::npos && (slash == AnsiString::npos || dot > slash)) return name;
  return name + (defaultExt[0] == '.' ? "" : ".") + defaultExt;
}

// Qt's open dialog would add the default extension to every typed name without one before it
// checks that the file exists; this one lets a name that exists as typed stand.
class OpenFileDialog : public QFileDialog {
public:
  OpenFileDialog(const QString& title, AnsiString defaultExt, bool mustExist)
      : QFileDialog(nullptr, title), m_defaultExt(std::move(defaultExt)), m_mustExist(mustExist) {}

protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (m_mustExist && files.size() == 1 && !QFileInfo(files[0]).isDir()) {
      AnsiString name = WithExtensionUnlessItExists(FromQString(files[0]), m_defaultExt);
      if (!ExistsAsGiven(name)) {
        Application->MessageBox(
            ExtractFileName(name) + "\nFile not found.\nPlease verify the correct file name was given.",
            FromQString(windowTitle()), MB_OK | MB_ICONWARNING);
        return;
      }
    }
    QFileDialog::accept();
  }

private:
  AnsiString m_defaultExt;
  bool m_mustExist;
};

}  // namespace

QStringList QtNameFilters(const AnsiString& filter) {
  QStringList filters;
  if (filter.empty()) return filters;
  std::vector<AnsiString> parts = SplitAt(filter, '|');
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const AnsiString& pattern : SplitAt(parts[i + 1], ';'))
      if (!Trim(pattern).empty()) patterns << ToQString(Trim(pattern));
    filters << ToQString(parts[i]) + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

AnsiString TOpenDialog::WithDefaultExt(const AnsiString& name) const {
  return WithExtensionUnlessItExists(name, m_defaultExt);
}

bool TOpenDialog::Execute() {
  FileDialogRequest request{.Save = SaveMode(),
                            .Title = m_title,
                            .Filter = m_filter,
                            .FilterIndex = m_filterIndex,
                            .InitialDir = m_initialDir,
                            .FileName = m_fileName,
                            .DefaultExt = m_defaultExt};
  TStringList chosen;
  int filterIndex = m_filterIndex;
  if (Hooks().fileDialog) {
    std::optional<FileDialogAnswer> answer = Hooks().fileDialog(request);
    if (!answer) return false;
    std::string name = HostPath(answer->FileName, LetterCase::AsGiven);
    chosen.Add(AbsoluteHostPath(name.starts_with('/') ? name : StartFolder(request) + "/" + name));
    if (answer->FilterIndex > 0) filterIndex = answer->FilterIndex;
  } else if (Unattended()) {
    std::fprintf(stderr, "unanswered file dialog \"%s\" cancelled\n", m_title.c_str());
    return false;
  } else if (!RunQtDialog(request, chosen, filterIndex)) {
    return false;
  }
  if (chosen.Count() == 0) return false;
  m_files.Clear();
  for (const AnsiString& name : chosen) m_files.Add(WithDefaultExt(name));
  m_fileName = m_files[0];
  m_filterIndex = filterIndex;
  if (!(m_options & ofNoChangeDir)) {
    if (chdir(HostFolderOf(m_fileName).c_str()) != 0) {
      // The folder vanished meanwhile; the current folder stays, the choice stands.
    }
  }
  return true;
}

bool TOpenDialog::RunQtDialog(const FileDialogRequest& request, TStringList& chosen, int& filterIndex) {
  // One typed name that must exist is checked here, with and without the default extension;
  // Qt would check only the name with it.
  bool checksTypedName = !SaveMode() && !(m_options & ofAllowMultiSelect) && (m_options & ofFileMustExist);
  OpenFileDialog dialog(ToQString(m_title.empty() ? (SaveMode() ? "Save As" : "Open") : m_title), m_defaultExt,
                        checksTypedName);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(SaveMode() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  bool many = !SaveMode() && (m_options & ofAllowMultiSelect);
  dialog.setFileMode(many ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_options & ofOverwritePrompt));
  dialog.setOption(QFileDialog::ReadOnly, false);
  // Open names get the default extension only when they do not exist as typed (Execute).
  if (SaveMode() && !m_defaultExt.empty())
    dialog.setDefaultSuffix(ToQString(m_defaultExt[0] == '.' ? m_defaultExt.substr(1) : m_defaultExt));
  QStringList filters = QtNameFilters(m_filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (m_filterIndex >= 1 && m_filterIndex <= filters.size()) dialog.selectNameFilter(filters[m_filterIndex - 1]);
  }
  dialog.setDirectory(ToQString(StartFolder(request)));
  if (!m_fileName.empty()) dialog.selectFile(QFileInfo(ToQString(HostPath(m_fileName))).fileName());
  if (Screen->StayOnTopShowing()) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  for (const QString& file : dialog.selectedFiles()) chosen.Add(FromQString(file));
  int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  if (index >= 0) filterIndex = index + 1;
  return true;
}
