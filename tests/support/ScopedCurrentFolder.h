// Makes a folder the process's current folder while it lives and then puts the previous one back.
// Tests that call code which could write relative to the current folder (an empty or relative
// target, a current-folder default) run inside a temporary folder of their own, so a fault
// lands there instead of beside the build.
#pragma once

#include <filesystem>

class ScopedCurrentFolder {
public:
  // Keeps the current folder: wherever the code under test moves it (a confirmed file dialog
  // does), it is put back.
  ScopedCurrentFolder() : m_previous(std::filesystem::current_path()) {}
  explicit ScopedCurrentFolder(const std::filesystem::path& folder) : ScopedCurrentFolder() {
    std::filesystem::current_path(folder);
  }
  ~ScopedCurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
  }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
  std::filesystem::path m_previous;
};
