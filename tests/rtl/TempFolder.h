// A fresh folder per test under the temporary folder, removed afterwards, with helpers for
// fixture files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// The folder is named after the tag and the process id, so two TempFolder objects with the same
// tag in one process share a single folder. Copying is deleted, so only one object removes a given
// folder.
class TempFolder {
public:
  explicit TempFolder(const char* tag)
      : m_path(std::filesystem::temp_directory_path() / (std::string("orrery_") + tag + "_" + std::to_string(::getpid()))) {
    // Whatever an earlier run with the same name left behind is removed first, so each test starts
    // from an empty folder.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  // The owner's rights are added back to the top folder before removal, so a test that took them
  // away does not stop the cleanup. Errors are only collected and never thrown from the
  // destructor.
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // Gives the full path of a name inside the folder as a string, for APIs that take std::string.
  std::string operator/(const std::string& name) const { return (m_path / name).string(); }

  // Any missing parent folders are created first. The bytes are written in binary, so "\r\n" lands
  // on disk unchanged.
  void Put(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((m_path / name).parent_path());
    std::ofstream(m_path / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(m_path / name, std::ios::binary);
    // If the file cannot be opened, the stream is failed and the range is empty, so an empty
    // string comes back.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

private:
  std::filesystem::path m_path;
};
