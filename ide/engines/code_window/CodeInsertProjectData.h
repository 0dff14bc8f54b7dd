// The project manager's working copy of the open project's global data, as the code-block
// insertion appends to it.
#pragma once

#include "rtl/AnsiString.h"

class CodeInsertProjectData {
public:
  virtual ~CodeInsertProjectData() = default;

  // The file the working copy was last loaded from or saved to; empty when none.
  virtual AnsiString GlobalDataFile() = 0;
  // Whether that file changed on disk since the working copy was loaded or saved.
  virtual bool GlobalDataChangedOnDisk() = 0;
  // Reloads the working copy from the open project's global data module (the user may keep
  // unsaved edits instead, and the copy then stays with its file).
  virtual void LoadGlobalData() = 0;
  // Appends a line to the working copy.
  virtual void AppendGlobalDataLine(const AnsiString& line) = 0;
  // Saves the working copy to its file.
  virtual void SaveGlobalData() = 0;
};
