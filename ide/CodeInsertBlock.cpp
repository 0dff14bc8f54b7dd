// Inserting a ready-made code block into the open project's files or the active editor page.
#include "CodeInsertBlock.h"

#include <algorithm>
#include <optional>

#include "ProjectOpening.h"
#include "Unit2.h"
#include "engines/project/ProjectPaths.h"
#include "projman.h"
#include "engines/code_window/CodeInsertLibrary.h"
#include "engines/code_window/CodeInsertPlacement.h"
#include "rtl/Exception.h"
#include "rtl/HostPath.h"
#include "rtl/TStringList.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/TPageControl.h"
#include "ui/TScreen.h"
#include "ui/TStrings.h"

namespace {

const char* const BlockNotFoundText = "Error! Functions Not Found!";

std::vector<AnsiString> LinesOf(const TStrings& lines) {
  std::vector<AnsiString> copy;
  copy.reserve(static_cast<size_t>(lines.Count()));
  for (int i = 0; i < lines.Count(); ++i) copy.push_back(lines.Strings(i));
  return copy;
}

void InsertIntoActivePage(TCodeElement& entry, CodeInsertTarget& editor) {
  TStrings* page = editor.ActivePageLines();
  if (page == nullptr) return;
  std::vector<CodeBlockEdit> edits = PlanCodeBlock(LinesOf(*page), DataLinesOf(entry), CodeLinesOf(entry));
  TStringsUpdate update(*page);
  for (const CodeBlockEdit& edit : edits) page->Insert(edit.Index, edit.Text);
}

// Appends to the open page of the file; a page the user does not see is named in the message
// pane, so that the lines are not lost with a page closed unsaved.
void AppendToOpenPage(TStrings& page, const std::vector<AnsiString>& lines, CodeInsertTarget& editor,
                      const AnsiString& file) {
  {
    TStringsUpdate update(page);
    for (const AnsiString& line : lines) page.Add(line);
  }
  AnsiString place = editor.HiddenPagePlace(file);
  if (!place.empty()) {
    editor.AddMessage(file + ": the code block's lines were added to its page in " + place +
                      ", which is not in front; save that page to keep them.");
  }
}

// Module paths as the project manager reads them: relative ones from the project's folder.
struct ProjectModules {
  AnsiString MainData;
  AnsiString UserProc;
};

ProjectModules ModulesOf(const SettingsRecords::PROJSTRUCT& project, bool hasData) {
  if (project.UserProcFile.empty()) {
    throw Exception("Cannot insert the code block: the project names no user-procedure module");
  }
  if (hasData && project.MainDataFile.empty()) {
    throw Exception("Cannot insert the code block: the project names no global data module");
  }
  return {.MainData = ResolveProjectPath(project.ProjectFile, project.MainDataFile),
          .UserProc = ResolveProjectPath(project.ProjectFile, project.UserProcFile)};
}

bool SameFile(const AnsiString& a, const AnsiString& b) { return HostPath(a) == HostPath(b); }

// The working copy may still hold another project's data, or an older state of this project's
// file: it must hold the file as it is now before anything is saved over it.
void MakeGlobalDataCurrent(const AnsiString& mainData, CodeInsertProjectData* projectData) {
  if (projectData == nullptr) throw Exception("Cannot insert the code block: no project manager holds the global data");
  auto current = [&] {
    return SameFile(projectData->GlobalDataFile(), mainData) && !projectData->GlobalDataChangedOnDisk();
  };
  if (!current()) projectData->LoadGlobalData();
  if (!current()) {
    throw Exception("Cannot insert the code block: the global data of " + mainData + " is not loaded as it is now");
  }
}

// Where the block's data lines went before its code lines are written.
enum class DataLines { None, InOpenPage, SavedToFile };

// The data lines are in by then: a user-procedure module that cannot be written leaves the
// block half inserted, and the error says so.
void SaveUserProc(const TStringList& userProc, const ProjectModules& modules, DataLines data) {
  try {
    userProc.SaveToFile(modules.UserProc);
  } catch (EInOutError& e) {
    if (data == DataLines::SavedToFile) {
      e.Message += ".\nThe code block's data lines were saved to " + modules.MainData + "; its code lines were not.";
    } else if (data == DataLines::InOpenPage) {
      e.Message +=
          ".\nThe code block's data lines were added to the page of " + modules.MainData + "; its code lines were not.";
    }
    throw;
  }
}

void InsertIntoProject(TCodeElement& entry, const SettingsRecords::PROJSTRUCT& project,
                       CodeInsertProjectData* projectData, CodeInsertTarget& editor) {
  std::vector<AnsiString> data = DataLinesOf(entry);
  std::vector<AnsiString> code = CodeLinesOf(entry);
  ProjectModules modules = ModulesOf(project, !data.empty());

  // An open page of a module is appended to, so saving it later keeps the block; otherwise the
  // user-procedure file is read before anything changes, so a missing module leaves the project
  // alone.
  TStringList userProc;
  if (editor.OpenPageLines(modules.UserProc) == nullptr) {
    userProc.LoadFromFile(modules.UserProc);
    ConfirmWriteOfProjectFile(project.ProjectFile, modules.UserProc);
  }

  DataLines dataLines = DataLines::None;
  if (!data.empty()) {
    if (TStrings* dataPage = editor.OpenPageLines(modules.MainData)) {
      AppendToOpenPage(*dataPage, data, editor, modules.MainData);
      dataLines = DataLines::InOpenPage;
    } else {
      MakeGlobalDataCurrent(modules.MainData, projectData);
      for (const AnsiString& line : data) {
        projectData->AppendGlobalDataLine(line);
        projectData->SaveGlobalData();
      }
      dataLines = DataLines::SavedToFile;
    }
  }

  if (TStrings* codePage = editor.OpenPageLines(modules.UserProc)) {
    AppendToOpenPage(*codePage, code, editor, modules.UserProc);
    return;
  }
  for (const AnsiString& line : code) userProc.Add(line);
  SaveUserProc(userProc, modules, dataLines);
}

}  // namespace

void InsertCodeBlock(const CodeBlockRequest& request, const SettingsRecords::PROJSTRUCT& project,
                     CodeInsertProjectData* projectData, CodeInsertTarget& editor) {
  std::unique_ptr<TSourceCode> library = OpenCodeLibrary(request.LibraryPath, request.Owner);
  AnsiString name = request.BlockName;
  TCodeElement* entry = library->Block(name.data());
  if (entry == nullptr) {
    editor.ReplaceSelection(BlockNotFoundText);
    editor.ReplaceSelection("\n");
    editor.ReplaceSelection(FirstCodeEntryName(*library));
  } else if (project.ProjectOpen != 0) {
    InsertIntoProject(*entry, project, projectData, editor);
  } else {
    InsertIntoActivePage(*entry, editor);
  }
}

namespace {

// A rich edit's lines seen as a string list.
class RichEditStrings : public TStrings {
public:
  explicit RichEditStrings(TRichEditLines& lines) : m_lines(lines) {}
  int Count() const override { return m_lines.Count(); }
  AnsiString Strings(int index) const override { return m_lines.Strings(index); }
  void SetString(int index, const AnsiString& s) override {
    m_lines.Delete(index);
    m_lines.Insert(index, s);
  }
  void Insert(int index, const AnsiString& s) override { m_lines.Insert(index, s); }
  void Delete(int index) override { m_lines.Delete(index); }
  void Clear() override { m_lines.Clear(); }
  void BeginUpdate() override { m_lines.BeginUpdate(); }
  void EndUpdate() override { m_lines.EndUpdate(); }

private:
  TRichEditLines& m_lines;
};

// A page of an editor window that shows a file.
struct ShownPage {
  TForm2* window = nullptr;
  int index = -1;
  TRichEdit* editor = nullptr;
};

std::vector<TForm2*> EditorWindows() {
  std::vector<TForm2*> windows;
  for (int f = 0; f < Screen->FormCount(); ++f)
    if (auto* window = dynamic_cast<TForm2*>(Screen->Forms(f))) windows.push_back(window);
  return windows;
}

bool Shows(const TRichEdit* editor, const std::string& hostPath) {
  return editor != nullptr && !editor->Hint().empty() && HostPath(editor->Hint()) == hostPath;
}

// The page in front of the window worked in when it shows the file, else the page showing it that
// was worked in last (the first one found when none was).
std::optional<ShownPage> PageShowing(const AnsiString& fileName) {
  const std::string wanted = HostPath(fileName);
  if (TForm2* working = WorkingEditorWindow(); working != nullptr && Shows(working->ActiveEditor(), wanted))
    return ShownPage{working, working->EditorPageControl->ActivePageIndex(), working->ActiveEditor()};
  std::optional<ShownPage> latest;
  uint64_t latestOrder = 0;
  for (TForm2* window : EditorWindows()) {
    for (int i = 0; i < window->EditorPageControl->PageCount(); ++i) {
      TRichEdit* editor = window->EditorAt(i);
      if (!Shows(editor, wanted)) continue;
      const uint64_t order = window->WorkedInOrder(editor);
      if (!latest || order > latestOrder) {
        latest = ShownPage{window, i, editor};
        latestOrder = order;
      }
    }
  }
  return latest;
}

// The editor window last worked in, its message pane the first one's, and for a file's page
// every editor window, as the code windows see them.
class WorkingEditorWindowTarget : public CodeInsertTarget {
public:
  TStrings* ActivePageLines() override { return LinesOf(ActiveEditor()); }
  void ReplaceSelection(const AnsiString& text) override {
    if (TRichEdit* editor = ActiveEditor()) editor->SetSelText(text);
  }
  void InsertFileAtCaret(const AnsiString& fileName) override {
    if (TForm2* window = WorkingEditorWindow()) window->InsertFileAtCaret(fileName);
  }
  void AddMessage(const AnsiString& line) override {
    if (Form2 != nullptr && Form2->MessageEdit != nullptr) Form2->MessageEdit->Lines()->Add(line);
  }
  TStrings* OpenPageLines(const AnsiString& fileName) override {
    std::optional<ShownPage> page = PageShowing(fileName);
    return page ? LinesOf(page->editor) : nullptr;
  }
  AnsiString HiddenPagePlace(const AnsiString& fileName) override {
    std::optional<ShownPage> page = PageShowing(fileName);
    if (!page || (page->window->Visible() && page->window->ActiveEditor() == page->editor)) return AnsiString();
    const std::vector<TForm2*> windows = EditorWindows();
    const auto number = std::find(windows.begin(), windows.end(), page->window) - windows.begin() + 1;
    return "tab " + IntToStr(page->index + 1) + " of editor window " + IntToStr(static_cast<int>(number));
  }

private:
  static TRichEdit* ActiveEditor() {
    TForm2* window = WorkingEditorWindow();
    return window != nullptr ? window->ActiveEditor() : nullptr;
  }
  TStrings* LinesOf(TRichEdit* editor) {
    if (editor == nullptr) return nullptr;
    m_lines = std::make_unique<RichEditStrings>(*editor->Lines());
    return m_lines.get();
  }

  std::unique_ptr<RichEditStrings> m_lines;
};

// The project manager's global data tab.
class ProjectManagerGlobalData : public CodeInsertProjectData {
public:
  AnsiString GlobalDataFile() override { return ProjectMgr != nullptr ? ProjectMgr->GlobalDataFile() : AnsiString(); }
  bool GlobalDataChangedOnDisk() override { return ProjectMgr != nullptr && ProjectMgr->GlobalDataChangedOnDisk(); }
  void LoadGlobalData() override {
    if (ProjectMgr != nullptr) ProjectMgr->RefreshProject();
  }
  void AppendGlobalDataLine(const AnsiString& line) override { ProjectMgr->AppendGlobalDataLine(line); }
  void SaveGlobalData() override { ProjectMgr->Button8Click(ProjectMgr); }
};

}  // namespace

CodeInsertProjectData& ProjectManagerData() {
  static ProjectManagerGlobalData data;
  return data;
}

CodeInsertTarget& WorkingEditorTarget() {
  static WorkingEditorWindowTarget target;
  return target;
}
