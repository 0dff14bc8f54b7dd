// The exception family the system's code raises and catches: Exception and its descendants.
#pragma once

#include <exception>
#include <string>

#include "rtl/AnsiString.h"

class Exception : public std::exception {
public:
  explicit Exception(AnsiString message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }

  // Public as the class library has it: handlers read and sometimes amend the text.
  AnsiString Message;
};

// Ends an operation silently: the application object shows nothing for it.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operation aborted") {}
  explicit EAbort(AnsiString message) : Exception(std::move(message)) {}
};

class EOutOfMemory : public Exception {
public:
  EOutOfMemory() : Exception("Out of memory") {}
};

class EInOutError : public Exception {
public:
  using Exception::Exception;
  EInOutError(AnsiString message, AnsiString reason) : Exception(std::move(message)), Reason(std::move(reason)) {}

  // The system's words for why the file could not be read or written ("No space left on
  // device"), where the file layer had them; empty otherwise. The message stays as the class
  // library words it, for the handlers that show it.
  AnsiString Reason;
};

class EFOpenError : public EInOutError {
public:
  using EInOutError::EInOutError;
};

class EFCreateError : public EInOutError {
public:
  using EInOutError::EInOutError;
};

class EWriteError : public EInOutError {
public:
  using EInOutError::EInOutError;
};

class EListError : public Exception {
public:
  using Exception::Exception;
};

class EConvertError : public Exception {
public:
  using Exception::Exception;
};

class EInvalidCast : public Exception {
public:
  using Exception::Exception;
};

class EAbstractError : public Exception {
public:
  EAbstractError() : Exception("Abstract Error") {}
};

// Raises the silent abort, as the class library's Abort() does.
[[noreturn]] void Abort();

// "List index out of bounds (%d)"
[[noreturn]] void RaiseListIndexError(int index);
