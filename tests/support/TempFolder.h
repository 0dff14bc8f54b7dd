// A folder of the test's own under the system's temporary folder, and the fixture files in it.
// Each object makes a new folder, so two tests of one process, the suites that ctest -j runs side
// by side and a second checkout's run never share one; it goes with everything in it, even what
// a test made unreadable.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
public:
  // Makes <temporary folder>/orrery_<tag>_<process id>_<six random characters>; the tag names
  // the test, for whoever finds a folder that a killed run left behind.
  explicit TempFolder(std::string_view tag);
  // The same, under another folder than the system's temporary folder.
  TempFolder(std::string_view tag, const std::filesystem::path& under);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // The path of name (a relative path) in the folder.
  std::string operator/(std::string_view name) const { return (m_path / name).string(); }

  // Writes a fixture file byte for byte, making the folders it lies in.
  void Put(std::string_view name, std::string_view bytes) const;
  // The bytes of a file in the folder; empty when it cannot be read.
  std::string Get(std::string_view name) const;

private:
  std::filesystem::path m_path;
};
