// Reading what a started test program wrote, and waiting for a detached one to finish writing.
#pragma once

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../rtl/TempFolder.h"

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for a detached program to have written its file (it ends with a "folder=" line).
inline std::string WaitForReport(const std::string& path) {
  for (int i = 0; i < 500; ++i) {
    std::string text = ReadWholeFile(path);
    if (text.find("folder=") != std::string::npos && text.back() == '\n') return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ReadWholeFile(path);
}
