// DataFile: written with one stream, removed on destruction.
#include "DataFile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "BenchSummary.h"

namespace bench {

DataFile::DataFile(const std::string& name, std::string_view bytes)
    : m_path((std::filesystem::path(DataFolder()) / name).string()), m_size(bytes.size()) {
  std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
    throw std::runtime_error("cannot write " + m_path);
  }
}

DataFile::~DataFile() {
  std::error_code ignored;  // a file already gone is no fault at the end of a run
  std::filesystem::remove(m_path, ignored);
}

}  // namespace bench
