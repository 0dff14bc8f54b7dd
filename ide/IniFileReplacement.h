// Rewrites a settings file as a whole: the new content is written to a temporary file beside it
// and renamed into place, so a failure or a kill half-way leaves the old file intact.
#pragma once

#include <memory>

#include "rtl/AnsiString.h"

class TIniFile;

class IniFileReplacement {
public:
  enum class Start { Empty, FromCurrent };

  // Creates the temporary file beside path; FromCurrent copies the current file's content into it
  // (an absent file starts empty). Raises EFCreateError when the temporary file cannot be made.
  IniFileReplacement(const AnsiString& path, Start start);
  // Removes the temporary file; without Commit the target stays as it was.
  ~IniFileReplacement();
  IniFileReplacement(const IniFileReplacement&) = delete;
  IniFileReplacement& operator=(const IniFileReplacement&) = delete;

  // The INI object over the temporary file.
  TIniFile& Ini();
  // Puts the new content in place of the target in one step. Raises EWriteError.
  void Commit();

private:
  AnsiString m_targetPath;
  AnsiString m_tempPath;
  std::unique_ptr<TIniFile> m_ini;
};
