// Temporary-file-and-rename replacement of a settings file.
#include "IniFileReplacement.h"

#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "rtl/Exception.h"
#include "rtl/FileContent.h"
#include "rtl/HostPath.h"
#include "rtl/TIniFile.h"

namespace {

// A new, empty, uniquely named file beside the target; the INI writes go there first.
AnsiString MakeWorkFile(const AnsiString& hostTarget) {
  // mkstemp needs a writable, NUL-terminated template ending in six X characters and replaces
  // those in place with a unique suffix, so the name is copied into a char buffer with a trailing
  // '\0'.
  std::string pattern = hostTarget + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) throw EFCreateError("Cannot create file " + pattern);
  ::close(fd);
  // The descriptor was closed above because the later writes open the file by name; the buffer now
  // holds the chosen name.
  return name.data();
}

}  // namespace

IniFileReplacement::IniFileReplacement(const AnsiString& path, Start start)
    : m_targetPath(path), m_tempPath(MakeWorkFile(HostPath(path))) {
  // A throw from a constructor skips the destructor, so this catch removes the work file itself
  // before passing the error on.
  try {
    AnsiString current;
    // Only a current file read whole is copied; any other read result leaves the work file empty.
    if (start == Start::FromCurrent && ReadWholeFile(path, current) == ReadResult::Read)
      WriteFileAtomically(m_tempPath, current);
  } catch (...) {
    ::unlink(m_tempPath.c_str());
    throw;
  }
  // The INI object is made after the copy, over the work file that already holds the copied
  // content.
  m_ini = std::make_unique<TIniFile>(m_tempPath);
}

IniFileReplacement::~IniFileReplacement() {
  // The INI object goes before its file is unlinked.
  m_ini.reset();
  ::unlink(m_tempPath.c_str());
}

TIniFile& IniFileReplacement::Ini() { return *m_ini; }

void IniFileReplacement::Commit() {
  AnsiString bytes;
  // The target gets the work file's bytes through WriteFileAtomically; the work file stays for the
  // destructor to remove.
  if (ReadWholeFile(m_tempPath, bytes) == ReadResult::Unreadable)
    throw EWriteError("Unable to write to " + m_targetPath);
  WriteFileAtomically(m_targetPath, bytes);
}
