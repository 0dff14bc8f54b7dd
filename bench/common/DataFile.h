// A generated input written to a file in the benchmark data folder for as long as the object
// lives, for the benchmarks whose product reads files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bench {

class DataFile {
public:
  // Writes bytes to DataFolder()/name (the caller keeps names apart), replacing what was there;
  // throws std::runtime_error when the file cannot be written whole.
  DataFile(const std::string& name, std::string_view bytes);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  const std::string& Path() const { return m_path; }
  std::size_t Size() const { return m_size; }

private:
  std::string m_path;
  std::size_t m_size;
};

}  // namespace bench
