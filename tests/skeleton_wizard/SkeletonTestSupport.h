// Test helpers: a temporary folder, file reads, and the demo record of a skeleton.
#pragma once

#include <filesystem>
#include <string>

#include "Framewright.h"

namespace framewright::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return m_path; }
  std::string Str() const { return m_path.string(); }

 private:
  std::filesystem::path m_path;
};

// The whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// A golden file of the demo record.
std::string Golden(const std::string& name);
// The names of the files in folder, sorted.
std::string FileNames(const std::filesystem::path& folder);

// The demo record; TargetDir is set by each test.
struct Record {
  std::string AppTitle = "Demo Application";
  std::string TargetDir;
  std::string ResourceScript = "demo.rc";
  std::string ResourceHeader = "demo.h";
  std::string WindowClass = "DemoClass";
  std::string IconName = "IDI_MAIN";
  std::string MenuName = "IDM_MAIN";
  std::string ClassStyle = "CS_HREDRAW or CS_VREDRAW";

  TSkeletonParams Params() const {
    return {AppTitle.c_str(),    TargetDir.c_str(), ResourceScript.c_str(), ResourceHeader.c_str(),
            WindowClass.c_str(), IconName.c_str(),  MenuName.c_str(),       ClassStyle.c_str()};
  }
};

// The six output names of the demo record, in the order they are written.
inline const char* const kDemoFiles[] = {"demo.asm", "WinMain.asm", "MainData.asm",
                                         "demo.def", "Makefile",    "Do.bat"};

}  // namespace framewright::testing
