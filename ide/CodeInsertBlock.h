// Inserting a ready-made code block of a code library (the Win32 dialog blocks of Dialog.scr)
// into the open project's files, or into the active editor page when no project is open.
#pragma once

#include "engines/settings/SettingsRecords.h"
#include "engines/code_window/CodeInsertProjectData.h"
#include "engines/code_window/CodeInsertTarget.h"

struct CodeBlockRequest {
  AnsiString LibraryPath;
  AnsiString BlockName;
  AnsiString Owner;
};

// Without a project the block's data lines go just above the page's ".code" line and its code
// lines at the end of the page; with one, the data lines to the end of the global data module
// and the code lines to the end of the user-procedure module, each into the page that shows the
// module when one does (the one in front of the window worked in, else the one worked in last;
// a page not in front is named in the message pane). Otherwise the data lines go into the project manager's global data
// (reloaded first when its file changed on disk since, then saved after each line) and the code
// lines into the file; relative module paths are taken from the project's folder. A block the
// library lacks puts an error text and the library's first block name at the caret. A corrupt
// library, a project without module file names and a module that cannot be read raise
// Exception, and a module file outside the project's folder that the user will not have written
// raises EAbort; nothing is written then. A
// user-procedure module that cannot be written stays as it was; its error adds where the
// block's data lines went already.
void InsertCodeBlock(const CodeBlockRequest& request, const SettingsRecords::PROJSTRUCT& project,
                     CodeInsertProjectData* projectData, CodeInsertTarget& editor);

// The editor window last worked in, as the code windows write into its page, and the first
// one's message pane, the IDE's one output pane.
CodeInsertTarget& WorkingEditorTarget();
// The project manager's global data, as the insertion appends to it.
CodeInsertProjectData& ProjectManagerData();
