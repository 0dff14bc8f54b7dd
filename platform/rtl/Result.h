// Result<T>: how the code below the windows (the system layer, the engines, the file functions
// that stand in for system calls) reports a failure. A function gives back its value, or one
// Failure that says which kind of failure it was, for the callers that act on the kind, and the
// text a window shows. The windows turn a failure into the message box or the exception the user
// sees; the class library's own names (TIniFile, TStringList, the Exception family, ...) keep
// raising, as the windows and the system's design expect of them.
#pragma once

#include <string>
#include <system_error>
#include <utility>

#include "rtl/Expected.h"

enum class FailureKind {
  Missing,        // the file, or a folder on its way, does not exist
  PathMissing,    // a folder on the way to the file does not exist (where that is told apart)
  Unreadable,     // it exists but is no regular file, or it cannot be opened or read
  CannotCreate,   // the file cannot be made, or opened for writing
  CannotWrite,    // its bytes could not all be written and kept
  CannotReserve,  // it cannot be given its size on disk (a full disk, a size limit, size 0)
  CannotMap,      // it cannot be mapped into memory
  NotStarted,     // the program did not start
  Refused,        // what was asked for was refused before anything was tried; the text says why
  Busy,           // the same work is under way already, and a second run of it waits for none
};

struct Failure {
  FailureKind kind = FailureKind::Refused;
  // The text to show: the layer's own words where it words the message (a refusal, a read
  // error of a compare), else the system's words for `code`. A caller that words its own text
  // for the kind ("Cannot open file %s" with the name as the system spells it) does not use it,
  // and a step whose every caller does so may leave it empty.
  std::string message;
  // The system's error, where a system call failed.
  std::error_code code;

  bool operator==(const Failure&) const = default;
};

template <class T>
using Result = Expected<T, Failure>;

// A failure the layer words itself.
inline Unexpected<Failure> Fail(FailureKind kind, std::string message) {
  return Unexpected(Failure{kind, std::move(message), {}});
}

// The failure of a system call, from the errno it left.
inline Unexpected<Failure> FailWithErrno(FailureKind kind, int error) {
  std::error_code code(error, std::generic_category());
  return Unexpected(Failure{kind, code.message(), code});
}
