// The project manager's working copy of the open project's global data, as the code-block
// insertion appends to it.
#pragma once

#include "rtl/AnsiString.h"

class TStrings;

class CodeInsertProjectData {
public:
  virtual ~CodeInsertProjectData() = default;

  // The working copy's lines.
  virtual TStrings* GlobalDataLines() = 0;
  // The file the working copy was last loaded from or saved to; empty when none.
  virtual AnsiString GlobalDataFile() = 0;
  // Reloads the working copy from a file, which it then holds.
  virtual void LoadGlobalData(const AnsiString& fileName) = 0;
  // Saves the working copy to the project's global data module.
  virtual void SaveGlobalData() = 0;
};
