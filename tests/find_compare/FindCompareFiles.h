// Fixture files for the find and compare tests: small files in a test folder, and large sparse
// files placed in /dev/shm where it exists (reading a hole there costs no disk page cache).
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

// A sparse file of `size` bytes that holds `bytes` at offset `at`; removed with the object.
class SparseFile {
public:
  SparseFile(const std::string& tag, uint64_t size, uint64_t at, const std::string& bytes) {
    const std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    m_name = "orrery_sparse_" + tag + "_" + std::to_string(::getpid());
    m_folder = folder;
    std::ofstream(Path(), std::ios::binary).close();
    std::filesystem::resize_file(Path(), size);
    std::fstream out(Path(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out << bytes;
  }
  ~SparseFile() {
    std::error_code ignored;
    std::filesystem::remove(Path(), ignored);
  }
  SparseFile(const SparseFile&) = delete;
  SparseFile& operator=(const SparseFile&) = delete;

  std::string Path() const { return m_folder + "/" + m_name; }
  const std::string& Folder() const { return m_folder; }
  const std::string& Name() const { return m_name; }

private:
  std::string m_folder;
  std::string m_name;
};
