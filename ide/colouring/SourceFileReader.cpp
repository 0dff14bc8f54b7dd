// SourceFileReader: a regular file opened through the host-path mapping, with its size as a hint.
#include "colouring/SourceFileReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "rtl/Exception.h"
#include "rtl/HostPath.h"

SourceFileReader::SourceFileReader(const AnsiString& fileName) : m_fileName(fileName) {
  Result<OpenedFile> opened = OpenRegularFile(HostPath(fileName));
  if (!opened) throw EFOpenError("Cannot open file " + fileName);
  m_file = std::move(opened->handle);
  m_size = static_cast<std::size_t>(opened->size);
}

std::size_t SourceFileReader::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(m_file.Get(), buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw EInOutError("Cannot open file " + m_fileName);
  }
}
