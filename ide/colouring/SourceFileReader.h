// SourceFileReader: a source file opened for reading in chunks, closed when it goes out of scope.
#pragma once

#include <cstddef>

#include "rtl/AnsiString.h"
#include "rtl/FileContent.h"

class SourceFileReader {
public:
  // EFOpenError "Cannot open file %s" when the file cannot be opened or is no regular file (a
  // folder, a FIFO, a device).
  explicit SourceFileReader(const AnsiString& fileName);
  SourceFileReader(const SourceFileReader&) = delete;
  SourceFileReader& operator=(const SourceFileReader&) = delete;

  // The size the file had when it was opened; a hint only.
  std::size_t Size() const { return m_size; }
  // Up to size bytes; 0 at the end of the file. EInOutError when reading fails.
  std::size_t Read(char* buffer, std::size_t size);

private:
  AnsiString m_fileName;
  FileHandle m_file;
  std::size_t m_size = 0;
};
