// Opening and closing projects, and the File menu's project commands.
#include "ProjectOpening.h"

#include "AsmWiz1.h"
#include "Unit2.h"
#include "engines/project/ProjectIni.h"
#include "engines/project/ProjectPaths.h"
#include "engines/project/ProjectRecord.h"
#include "projman.h"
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

void OpenProject(SettingsRecords& settings, const AnsiString& FileName) {
  OpenProject(
      settings, *ProjectMgr, [](const AnsiString& fileName) { WorkingEditorWindow()->OpenEditorFile(fileName); },
      FileName);
}

void OpenProjectCommand(SettingsRecords& settings, TOpenDialog& dialog) {
  ChooseProjectFile(dialog, settings.DirInfo.ProjectsDir,
                    [&settings](const AnsiString& fileName) { OpenProject(settings, fileName); });
}

void NewProjectCommand() { AsmWiz->Show(); }

void CloseProjectCommand(SettingsRecords& settings) {
  CloseProject(settings, *ProjectMgr, [] { WorkingEditorWindow()->CloseAllPages(); });
}
