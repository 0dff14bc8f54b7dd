// SourceFileReader: fopen through the host-path mapping, fstat for the size hint.
#include "colouring/SourceFileReader.h"

#include <sys/stat.h>

#include "rtl/Exception.h"
#include "rtl/HostPath.h"

SourceFileReader::SourceFileReader(const AnsiString& fileName)
    : m_fileName(fileName), m_file(std::fopen(HostPath(fileName).c_str(), "rb")) {
  struct stat info {};
  if (!m_file || ::fstat(::fileno(m_file), &info) != 0 || S_ISDIR(info.st_mode)) {
    if (m_file) std::fclose(m_file);
    throw EFOpenError("Cannot open file " + fileName);
  }
  m_size = static_cast<std::size_t>(info.st_size);
}

SourceFileReader::~SourceFileReader() { std::fclose(m_file); }

std::size_t SourceFileReader::Read(char* buffer, std::size_t size) {
  const std::size_t got = std::fread(buffer, 1, size, m_file);
  if (got == 0 && std::ferror(m_file)) throw EInOutError("Cannot open file " + m_fileName);
  return got;
}
