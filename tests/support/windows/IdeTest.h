// Fixture of the IDE window suites: a fresh program folder per test (the program's own path
// points into it), fixed screen metrics, recorded message boxes and answered modal forms, and
// the IDE's long-lived windows made and destroyed around each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/FileBytes.h"
#include "support/ScopedCurrentFolder.h"
#include "support/TempFolder.h"
#include "AsmWiz1.h"
#include "CmdLineForm.h"
#include "FileCompareForm1.h"
#include "FileFindForm1.h"
#include "IdeStartup.h"
#include "SplashForm.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "add_data.h"
#include "projman.h"
#include "ui/Vcl.h"
#include "ui/testing/UiTestDriver.h"

class IdeTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UserInput::EnsureApplication(); }

  void SetUp() override {
    std::string tag = std::string("ide_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    m_folder = std::make_unique<TempFolder>(tag.c_str());
    // A folder of its own, not the program folder, so a file a fault writes relative to the
    // current folder neither lands beside the build nor passes for one the program folder holds.
    m_currentFolder = std::make_unique<TempFolder>((tag + "_current").c_str());
    m_inCurrentFolder = std::make_unique<ScopedCurrentFolder>(m_currentFolder->Path());
    UserInput::SetProgramPath(Program("Orreryide"));
  }

  void TearDown() override {
    DestroyWindows();
    m_inCurrentFolder.reset();
    m_currentFolder.reset();
    m_folder.reset();
  }

  // A path in the program folder.
  std::string Program(const std::string& name) const { return *m_folder / name; }
  const TempFolder& Folder() const { return *m_folder; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Program(name)); }

  // Copies a file of the shipped program folder into this test's program folder as the build lays
  // it out; compilers.ini's include switch names the build's program folder, which holds the
  // include files.
  void Ship(const std::string& name) const {
    const std::filesystem::path shipped = std::string(ORRERY_SOURCE_DIR) + "/program/folder/" + name;
    if (!std::filesystem::is_regular_file(shipped)) throw std::runtime_error("no shipped file " + name);
    std::string bytes = ReadBytes(shipped);
    const std::string placeholder = "@NASM_INCLUDE@";
    for (auto at = bytes.find(placeholder); at != std::string::npos; at = bytes.find(placeholder, at)) {
      bytes.replace(at, placeholder.size(), "-I" ORRERY_PROGRAM_DIR "/Modules/Include/");
    }
    Folder().Put(name, bytes);
  }
  void ShipModuleFolders() const {
    for (const char* folder : {"API", "ASM", "C", "Int", "Library"})
      std::filesystem::create_directories(Program(std::string("Modules/") + folder));
  }

  void CreateWindows() { CreateIdeWindows(); }

  // The program folder as shipped, with the windows made and started as the program starts them.
  void StartShippedIde() {
    ShipModuleFolders();
    for (const char* file : {"Orreryide.INI", "Splitter.ini", "Buttons.ini"}) Ship(file);
    CreateWindows();
    ASSERT_EQ(Form1->StartupIde(), 0);
  }

  void DestroyWindows() {
    delete Splash;
    Splash = nullptr;
    // A form without an owner belongs to the component that made it (the window of a find
    // dialog) and goes with that component, so the owned forms go first.
    while (Screen->FormCount() > 0) {
      int at = Screen->FormCount() - 1;
      while (at > 0 && Screen->Forms(at)->Owner() == nullptr) --at;
      delete Screen->Forms(at);
    }
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    FileFindForm = nullptr;
    ExecutableCmdForm = nullptr;
    ProjectMgr = nullptr;
    AddDataForm = nullptr;
    FileCompareForm = nullptr;
    AsmWiz = nullptr;
  }

  ScreenMetricsOverride m_screen{{.Width = 1280,
                                  .Height = 1024,
                                  .FullScreenClientWidth = 1280,
                                  .FullScreenClientHeight = 994,
                                  .CaptionHeight = 19}};
  MessageBoxRecorder m_boxes;
  ModalFormAnswers m_modal;

private:
  std::unique_ptr<TempFolder> m_folder;
  std::unique_ptr<TempFolder> m_currentFolder;
  std::unique_ptr<ScopedCurrentFolder> m_inCurrentFolder;
};
