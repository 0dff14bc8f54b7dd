// Fixture of the build-command and outside-tool window suites: the IDE's windows over a fresh
// program folder with the shipped settings files, and a work folder as the current folder, where
// the build commands' relative names point.
#pragma once

#include <cstdlib>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engines/settings/AppSettingsFile.h"
#include "rtl/SysUtils.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "support/ScopedCurrentFolder.h"
#include "support/windows/IdeTest.h"

class BuildCommandsFixture : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    // A make that runs these tests (make test) would otherwise make the build's own make print
    // "Entering directory" lines into the captured output.
    for (const char* variable : {"MAKELEVEL", "MAKEFLAGS", "MFLAGS"}) ::unsetenv(variable);
    ShipModuleFolders();
    for (const char* file : {"Splitter.ini", "Buttons.ini", "Orreryide.INI", "compilers.ini"}) Ship(file);
    CreateWindows();
    Form1->ReadAppSettings();
    std::filesystem::create_directories(Work(""));
    m_inWork = std::make_unique<ScopedCurrentFolder>(Work(""));
  }

  void TearDown() override {
    m_inWork.reset();
    IdeTest::TearDown();
  }

  // A path in the work folder, the current folder of the test.
  std::string Work(const std::string& name) const { return Program("work/" + name); }
  void PutWork(const std::string& name, const std::string& bytes) const { Folder().Put("work/" + name, bytes); }

  AnsiString AppIni() const { return AppIniPath(Application->ExeName()); }

  // The message pane's lines.
  std::vector<AnsiString> Pane() const {
    std::vector<AnsiString> lines;
    TRichEditLines& pane = *Form2->MessageEdit->Lines();
    for (int i = 0; i < pane.Count(); ++i) lines.push_back(pane[i]);
    return lines;
  }
  void AddToPane(const AnsiString& line) const { Form2->MessageEdit->Lines()->Add(line); }

private:
  std::unique_ptr<ScopedCurrentFolder> m_inWork;
};
