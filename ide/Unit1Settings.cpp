// The main window's application settings: reading the application INI at start-up and opening
// the configuration dialogs.
#include <memory>

#include "engines/settings/AppSettingsFile.h"
#include "CompilerConfig.h"
#include "OrrixConfig.h"
#include "SplashForm.h"
#include "ToolConfigForm1.h"
#include "Unit1.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "rtl/SysUtils.h"
#include "ui/Vcl.h"

int TForm1::ReadAppSettings() {
  if (!m_asmModules) {
    m_asmModules = std::make_unique<TStringList>();
    m_incModules = std::make_unique<TStringList>();
    m_rcModules = std::make_unique<TStringList>();
  }
  ProjectInfo.AsmModules = m_asmModules.get();
  ProjectInfo.IncModules = m_incModules.get();
  ProjectInfo.RcModules = m_rcModules.get();
  ProjectInfo.ProjectOpen = 0;

  AnsiString path = AppIniPath(Application->ExeName());
  if (!FileExists(path)) return 0;
  try {
    TIniFile ini(path);
    ReadAppSettingsFrom(ini, ProgramFolder(), *this);
  } catch (const std::exception&) {
    Application->MessageBox("Exception occured while reading the application settings", "Application Exception",
                            MB_OK | MB_ICONEXCLAMATION);
    DirInfo.InstallDir = ProgramFolder();
  }
  return 1;
}

namespace {

// Creates the dialog owned by the main window, shows it modally and deletes it, also when an
// exception leaves the modal loop. During start-up the splash stays on top of everything, so
// a dialog then has to stay on top as well to be seen.
template <class Dialog>
void RunConfigDialog(TForm1* owner) {
  std::unique_ptr<Dialog> dialog(new Dialog(owner));
  if (Splash) dialog->SetFormStyle(fsStayOnTop);
  dialog->ShowModal();
}

}  // namespace

void TForm1::ShowConfigDialog() { RunConfigDialog<TOrrixConfigForm>(this); }

void TForm1::Options_ConfigureOrrixonClick(TObject*) { ShowConfigDialog(); }

void TForm1::Tools_ConfigureToolsClick(TObject*) { RunConfigDialog<TToolConfigForm>(this); }

void TForm1::Options_ConfigureAssemblerClick(TObject*) { RunConfigDialog<TCompilerConfigForm>(this); }
