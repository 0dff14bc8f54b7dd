// Fixture of the project window suites: the IDE's windows over a fresh program folder with the
// settings records set up as a start-up leaves them, and helpers for project fixtures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/windows/IdeTest.h"
#include "ProjectOpening.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/TTreeNode.h"
#include "ui/TTreeView.h"

class ProjectWindowsTest : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    CreateWindows();
    Form1->ReadAppSettings();  // no application INI here: it only makes the project's lists
    Form1->DirInfo.InstallDir = Program("");
    Form1->DirInfo.ModulesDir = Program("Modules/");
    Form1->DirInfo.ProjectsDir = Program("Projects/");
    Form1->AssemblerInfo.AssemblerName = "TASM";
    std::filesystem::create_directories(Program("Projects"));
  }

  // Opens a project as the main window does, with the pages the editor would open recorded.
  void Open(const std::string& projectFile) {
    OpenProject(
        *Form1, *ProjectMgr, [this](const AnsiString& file) { m_opened.push_back(file); }, projectFile);
  }

  // The texts of a tree's nodes, depth first, each indented by two blanks per level.
  static std::vector<std::string> Outline(TTreeView* tree) {
    std::vector<std::string> lines;
    for (TTreeNode* node = tree->Items()->GetFirstNode(); node != nullptr; node = node->getNextSibling()) {
      AddOutline(node, lines);
    }
    return lines;
  }

  static TTreeNode* FindNode(TTreeView* tree, const std::string& text) {
    for (TTreeNode* node = tree->Items()->GetFirstNode(); node != nullptr; node = node->getNextSibling()) {
      if (TTreeNode* found = FindBelow(node, text)) return found;
    }
    return nullptr;
  }

  static std::string GlobalData() { return ProjectMgr->GlobalDataEdit->SaveBytes(); }

  std::vector<AnsiString> m_opened;
  FileDialogAnswers m_files;

private:
  static void AddOutline(TTreeNode* node, std::vector<std::string>& lines) {
    lines.push_back(std::string(static_cast<std::size_t>(node->Level()) * 2, ' ') + node->Text());
    for (int i = 0; i < node->Count(); ++i) AddOutline(node->Item(i), lines);
  }
  static TTreeNode* FindBelow(TTreeNode* node, const std::string& text) {
    if (node->Text() == text) return node;
    for (int i = 0; i < node->Count(); ++i) {
      if (TTreeNode* found = FindBelow(node->Item(i), text)) return found;
    }
    return nullptr;
  }
};
