// The project commands of the main window's File menu (Open Project, New Project, CloseProject)
// and the opening of a project.ini into the main window's project record.
#pragma once

#include <functional>

#include "engines/settings/SettingsRecords.h"
#include "rtl/AnsiString.h"

class TForm;
class TOpenDialog;
class TProjectMgr;

// Opens a file in a page of its own; a file that does not exist opens nothing.
using EditorFileOpener = std::function<void(const AnsiString& fileName)>;

// Reads the project file into the settings' project record, opens its main modules through
// `openInEditor` (WinMain, MainASM, MainPROC, UserPROC, each one that is named), shows the
// manager refreshed with the new project, marks the project open and makes its assembler the
// current one. Unsaved global data of the project shown so far is offered for saving first
// (Yes, No or Cancel; Cancel raises EAbort and opens nothing).
void OpenProject(SettingsRecords& settings, TProjectMgr& manager, const EditorFileOpener& openInEditor,
                 const AnsiString& FileName);

// Before the program itself writes a file that project.ini names (`file`, resolved from the
// project's folder): a file in the project's folder may be written; for one outside it, where
// a project file from elsewhere can point, the user is asked "<file> is outside the project
// folder. Write to it?". EAbort when the answer is No, so nothing is written.
void ConfirmWriteOfProjectFile(const AnsiString& projectFile, const AnsiString& file);

// Offers unsaved global data for saving (Cancel raises EAbort and closes nothing), hides the
// manager, closes every editor page through `closeAllPages` (which raises EAbort when the user
// cancels a save prompt) and marks the project closed. The record keeps its values.
void CloseProject(SettingsRecords& settings, TProjectMgr& manager, const std::function<void()>& closeAllPages);

// Runs the shared open dialog on project files in the projects folder; the chosen project.ini
// goes to `openProject`.
void ChooseProjectFile(TOpenDialog& dialog, const AnsiString& projectsDir,
                       const std::function<void(const AnsiString&)>& openProject);

// Opens a module of the project in the editor window that every path opens them in (Open
// Project, the wizard, the project manager's Edit): the first one.
void OpenProjectModule(const AnsiString& fileName);

// The same over the IDE's own windows: the project manager, the first editor window and the
// wizard; `dialog` is the main window's shared open dialog.
void OpenProject(SettingsRecords& settings, const AnsiString& FileName);
void OpenProjectCommand(SettingsRecords& settings, TOpenDialog& dialog);
// Shows the wizard; the project counts as open only once the wizard has opened it.
void NewProjectCommand();
// CloseProject over the IDE's windows: every page of the first editor window closes, and so do
// the pages of the project's files in further editor windows.
void CloseProjectCommand(SettingsRecords& settings);
