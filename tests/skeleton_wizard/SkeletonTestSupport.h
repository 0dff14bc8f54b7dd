// Test helpers: the golden files and the demo record of a skeleton, and a folder's file names.
#pragma once

#include <filesystem>
#include <string>

#include "Framewright.h"

namespace framewright::testing {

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
inline const char* const kDemoFiles[] = {"demo.asm", "WinMain.asm", "MainData.asm", "demo.def", "Makefile", "Do.bat"};

}  // namespace framewright::testing
