// Fixture files for the find and compare tests: small files in a test folder, and large sparse
// files in a test folder placed in /dev/shm where it exists (reading a hole there costs no page
// cache).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/TempFolder.h"

// Writes a fixture file (and its folders) and returns its path.
inline std::string Write(const TempFolder& folder, const std::string& name, const std::string& bytes) {
  folder.Put(name, bytes);
  return folder / name;
}

// A file of `size` zero bytes in the test's folder that takes no room on disk (a hole made by
// ftruncate), and its path.
inline std::string SparseZeros(const TempFolder& folder, const std::string& name, uint64_t size) {
  const std::string path = folder / name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) throw std::runtime_error("cannot make " + path);
  ::close(fd);
  return path;
}

// A folder of the test's own for large sparse files: in /dev/shm where it exists, since reading a
// hole there maps the zero page instead of filling the page cache, else in the temporary folder.
inline TempFolder SparseFolder(std::string_view tag) {
  return std::filesystem::is_directory("/dev/shm") ? TempFolder(tag, "/dev/shm") : TempFolder(tag);
}

// A sparse file of `size` bytes in `folder` that holds `bytes` at offset `at`.
class SparseFile {
public:
  SparseFile(const TempFolder& folder, const std::string& name, uint64_t size, uint64_t at, const std::string& bytes)
      : m_folder(folder.Path().string()), m_name(name) {
    std::ofstream(Path(), std::ios::binary).close();
    std::filesystem::resize_file(Path(), size);
    std::fstream out(Path(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out << bytes;
  }

  std::string Path() const { return m_folder + "/" + m_name; }
  const std::string& Folder() const { return m_folder; }
  const std::string& Name() const { return m_name; }

private:
  std::string m_folder;
  std::string m_name;
};
