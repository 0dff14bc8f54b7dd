// A fresh folder under /tmp that a test fills with files, removed afterwards. Large sparse files
// go to /dev/shm where it exists: reading a hole there costs no disk page cache.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TreeFolder {
public:
  enum class Place { Tmp, MemoryWhereAvailable };

  explicit TreeFolder(Place place = Place::Tmp) {
    const bool memory = place == Place::MemoryWhereAvailable && std::filesystem::is_directory("/dev/shm");
    std::string pattern = memory ? "/dev/shm/orrery_tree_XXXXXX" : "/tmp/orrery_tree_XXXXXX";
    m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TreeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TreeFolder(const TreeFolder&) = delete;
  TreeFolder& operator=(const TreeFolder&) = delete;

  const std::string& Path() const { return m_path; }
  std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

  // Writes a file (and its folders) with exactly these bytes; returns its path.
  std::string Write(const std::string& relative, const std::string& bytes) const {
    const std::string path = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

private:
  std::string m_path;
};
