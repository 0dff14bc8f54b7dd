// SourceFileReader: a regular file opened through the host-path mapping, fstat for the size hint.
#include "colouring/SourceFileReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "rtl/Exception.h"
#include "rtl/HostPath.h"

SourceFileReader::SourceFileReader(const AnsiString& fileName) : m_fileName(fileName) {
  ReadResult result;
  m_file = OpenRegularFile(HostPath(fileName), result);
  struct stat info {};
  if (!m_file || ::fstat(m_file.Get(), &info) != 0) throw EFOpenError("Cannot open file " + fileName);
  m_size = static_cast<std::size_t>(info.st_size);
}

std::size_t SourceFileReader::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(m_file.Get(), buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw EInOutError("Cannot open file " + m_fileName);
  }
}
