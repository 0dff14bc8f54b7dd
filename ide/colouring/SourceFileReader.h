// SourceFileReader: a source file opened for reading in chunks, closed when it goes out of scope.
#pragma once

#include <cstddef>
#include <cstdio>

#include "rtl/AnsiString.h"

class SourceFileReader {
public:
  // EFOpenError "Cannot open file %s" when the file cannot be opened or is a folder.
  explicit SourceFileReader(const AnsiString& fileName);
  ~SourceFileReader();
  SourceFileReader(const SourceFileReader&) = delete;
  SourceFileReader& operator=(const SourceFileReader&) = delete;

  // The size the file had when it was opened; a hint only.
  std::size_t Size() const { return m_size; }
  // Up to size bytes; 0 at the end of the file. EInOutError when reading fails.
  std::size_t Read(char* buffer, std::size_t size);

private:
  AnsiString m_fileName;
  std::FILE* m_file = nullptr;
  std::size_t m_size = 0;
};
