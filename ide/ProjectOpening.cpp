// Opening and closing projects, and the File menu's project commands.
#include "ProjectOpening.h"

#include "AsmWiz1.h"
#include "Unit2.h"
#include "engines/project/ProjectIni.h"
#include "engines/project/ProjectPaths.h"
#include "engines/project/ProjectRecord.h"
#include "projman.h"
#include "ui/TScreen.h"
#include "ui/Vcl.h"

void OpenProject(SettingsRecords& settings, TProjectMgr& manager, const EditorFileOpener& openInEditor,
                 const AnsiString& FileName) {
  // Cancel keeps the project shown so far, with its unsaved global data.
  if (!manager.AskToSaveGlobalData()) throw EAbort();
  ProjectRecord project = ProjectIni::Read(FileName, settings.DirInfo.ProjectsDir);
  ProjectRecordFields::StoreOpened(project, settings.ProjectInfo);
  try {
    for (const AnsiString& module : ProjectIni::EditorModules(project)) openInEditor(module);
  } catch (...) {
    // The record already names the new project: a visible manager must not keep offering the
    // last project's global data for saving over the new one's.
    if (manager.Visible()) manager.RefreshProject();
    throw;
  }
  manager.ShowRefreshed();
  settings.ProjectInfo.ProjectOpen = 1;
  settings.AssemblerInfo.AssemblerName = settings.ProjectInfo.ProjectAssembler;
}

void ConfirmWriteOfProjectFile(const AnsiString& projectFile, const AnsiString& file) {
  // A project without the file's name has nothing to write; the write itself reports that.
  if (file.empty() || IsInProjectFolder(projectFile, file)) return;
  if (Application->MessageBox(file + " is outside the project folder. Write to it?", "Confirmation",
                              MB_YESNO | MB_ICONWARNING) != IDYES) {
    throw EAbort();
  }
}

void CloseProject(SettingsRecords& settings, TProjectMgr& manager, const std::function<void()>& closeAllPages) {
  if (!manager.AskToSaveGlobalData()) throw EAbort();
  manager.Close();
  closeAllPages();
  settings.ProjectInfo.ProjectOpen = 0;
}

void ChooseProjectFile(TOpenDialog& dialog, const AnsiString& projectsDir,
                       const std::function<void(const AnsiString&)>& openProject) {
  dialog.SetFilter("Project files (project.ini)|project.ini");
  dialog.SetInitialDir(projectsDir);
  if (dialog.Execute()) openProject(dialog.FileName());
}

// The IDE's windows ----------------------------------------------------------------------------

void OpenProjectModule(const AnsiString& fileName) { Form2->OpenEditorFile(fileName); }

void OpenProject(SettingsRecords& settings, const AnsiString& FileName) {
  OpenProject(settings, *ProjectMgr, OpenProjectModule, FileName);
}

void OpenProjectCommand(SettingsRecords& settings, TOpenDialog& dialog) {
  ChooseProjectFile(dialog, settings.DirInfo.ProjectsDir,
                    [&settings](const AnsiString& fileName) { OpenProject(settings, fileName); });
}

void NewProjectCommand() { AsmWiz->Show(); }

void CloseProjectCommand(SettingsRecords& settings) {
  CloseProject(settings, *ProjectMgr, [&settings] {
    Form2->CloseAllPages();
    // A module opened in a further window (its own Open) belongs to the project all the same;
    // that window's other pages stay.
    const std::vector<AnsiString> modules = ProjectIni::NamedFiles(ProjectRecordFields::Load(settings.ProjectInfo));
    for (int f = Screen->FormCount() - 1; f >= 0; --f) {
      auto* window = dynamic_cast<TForm2*>(Screen->Forms(f));
      if (window != nullptr && window != Form2) window->ClosePagesShowing(modules);
    }
  });
}
