// Reading what a started test program wrote, and waiting for a detached one to finish writing.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "support/FileBytes.h"
#include "support/TempFolder.h"

// Waits for a detached program to have written its file (it ends with a "folder=" line).
inline std::string WaitForReport(const std::string& path) {
  for (int i = 0; i < 500; ++i) {
    std::string text = ReadBytes(path);
    if (text.find("folder=") != std::string::npos && text.back() == '\n') return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ReadBytes(path);
}
