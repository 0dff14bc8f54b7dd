// Inserting a ready-made code block into the open project's files or the active editor page.
#include "CodeBlockInsertion.h"

#include "Unit2.h"
#include "engines/CodeInsertLibrary.h"
#include "engines/CodeInsertPlacement.h"
#include "rtl/Exception.h"
#include "rtl/HostPath.h"
#include "rtl/TStringList.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/TPageControl.h"
#include "ui/TScreen.h"
#include "ui/TStrings.h"

namespace {

// Put at the selection when the named block is absent, followed by a line break and the name of
// the library's first code entry.
const char* const BlockNotFoundText = "Error! Functions Not Found!";

// A snapshot of every line in order, so planning reads a copy rather than the live page.
std::vector<AnsiString> LinesOf(const TStrings& lines) {
  std::vector<AnsiString> copy;
  copy.reserve(static_cast<size_t>(lines.Count()));
  for (int i = 0; i < lines.Count(); ++i) copy.push_back(lines.Strings(i));
  return copy;
}

// With no active page nothing happens.
void InsertIntoActivePage(TCodeElement& entry, CodeInsertTarget& editor) {
  TStrings* page = editor.ActivePageLines();
  if (page == nullptr) return;
  std::vector<CodeBlockEdit> edits = PlanCodeBlock(LinesOf(*page), DataLinesOf(entry), CodeLinesOf(entry));
  TStringsUpdate update(*page);
  // The plan's edits are inserted one by one in the order it lists them, each insert shifting the
  // lines after it; the update guard spans the whole loop.
  for (const CodeBlockEdit& edit : edits) page->Insert(edit.Index, edit.Text);
}

// Runs before any file is touched. A user-procedure module is always required, a global data
// module only when the block has data lines.
void RefuseWithoutModuleNames(const SettingsRecords::PROJSTRUCT& project, bool hasData) {
  if (project.UserProcFile.empty()) {
    throw Exception("Cannot insert the code block: the project names no user-procedure module");
  }
  if (hasData && project.MainDataFile.empty()) {
    throw Exception("Cannot insert the code block: the project names no global data module");
  }
}

// The working copy may still hold another project's data: it must hold this project's file
// before anything is saved over that file.
TStrings& GlobalDataOfThisProject(const SettingsRecords::PROJSTRUCT& project, CodeInsertProjectData* projectData) {
  if (projectData == nullptr || projectData->GlobalDataLines() == nullptr) {
    throw Exception("Cannot insert the code block: the project manager holds no global data");
  }
  // Paths are compared as host paths, so two spellings of one file count as the same; the file is
  // reloaded only when they differ.
  if (HostPath(projectData->GlobalDataFile()) != HostPath(project.MainDataFile)) {
    projectData->LoadGlobalData(project.MainDataFile);
  }
  return *projectData->GlobalDataLines();
}

void InsertIntoProject(TCodeElement& entry, const SettingsRecords::PROJSTRUCT& project,
                       CodeInsertProjectData* projectData, CodeInsertTarget& editor) {
  std::vector<AnsiString> data = DataLinesOf(entry);
  std::vector<AnsiString> code = CodeLinesOf(entry);
  // A refusal throws here, before anything is read or written.
  RefuseWithoutModuleNames(project, !data.empty());

  // An open page of the module is appended to, so saving it later keeps the block; otherwise
  // the file is read before anything changes, so a missing module leaves the project alone.
  TStrings* openPage = editor.OpenPageLines(project.UserProcFile);
  TStringList userProc;
  // A missing or unreadable module throws here, before the global data is touched.
  if (openPage == nullptr) userProc.LoadFromFile(project.UserProcFile);

  if (!data.empty()) {
    TStrings& globalData = GlobalDataOfThisProject(project, projectData);
    for (const AnsiString& line : data) {
      globalData.Add(line);
      // Saved after every added line: a block with three data lines saves the file three times,
      // each time holding the lines added so far.
      projectData->SaveGlobalData();
    }
  }

  // An open page only gains the lines and is not saved; the user's save of that page writes them.
  if (openPage != nullptr) {
    TStringsUpdate update(*openPage);
    for (const AnsiString& line : code) openPage->Add(line);
    return;
  }
  // Otherwise the lines go onto the copy read at the start, which is then written back whole.
  for (const AnsiString& line : code) userProc.Add(line);
  userProc.SaveToFile(project.UserProcFile);
}

}  // namespace

void InsertCodeBlock(const CodeBlockRequest& request, const SettingsRecords::PROJSTRUCT& project,
                     CodeInsertProjectData* projectData, CodeInsertTarget& editor) {
  // The library is opened afresh on every call. A missing block is reported at the selection; an
  // open project takes the block into its files, and with no project open it goes into the active
  // page.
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
  // Replacing a line is a delete followed by an insert at the same index, so Count is the same
  // afterwards.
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
  // Held by reference: the adapter must not outlive the editor's lines.
  TRichEditLines& m_lines;
};

// Form2, and for a file's page every editor window, as the code windows see them.
class FirstEditorWindowTarget : public CodeInsertTarget {
public:
  TStrings* ActivePageLines() override { return LinesOf(ActiveEditor()); }
  void ReplaceSelection(const AnsiString& text) override {
    if (TRichEdit* editor = ActiveEditor()) editor->SetSelText(text);
  }
  void InsertFileAtCaret(const AnsiString& fileName) override {
    if (Form2 != nullptr) Form2->InsertFileAtCaret(fileName);
  }
  void AddMessage(const AnsiString& line) override {
    if (Form2 != nullptr && Form2->MessageEdit != nullptr) Form2->MessageEdit->Lines()->Add(line);
  }
  TStrings* OpenPageLines(const AnsiString& fileName) override {
    AnsiString wanted = HostPath(fileName);
    // Every editor window among the screen's forms is searched, page by page; the first page whose
    // Hint names the same host path wins. Pages with an empty Hint never match.
    for (int f = 0; f < Screen->FormCount(); ++f) {
      auto* window = dynamic_cast<TForm2*>(Screen->Forms(f));
      if (window == nullptr) continue;
      for (int i = 0; i < window->EditorPageControl->PageCount(); ++i) {
        TRichEdit* editor = window->EditorAt(i);
        if (editor != nullptr && !editor->Hint().empty() && HostPath(editor->Hint()) == wanted) return LinesOf(editor);
      }
    }
    return nullptr;
  }

private:
  static TRichEdit* ActiveEditor() { return Form2 != nullptr ? Form2->ActiveEditor() : nullptr; }
  // Each call replaces m_lines, so a pointer handed out earlier is valid only until the next
  // ActivePageLines or OpenPageLines call on this target.
  TStrings* LinesOf(TRichEdit* editor) {
    if (editor == nullptr) return nullptr;
    m_lines = std::make_unique<RichEditStrings>(*editor->Lines());
    return m_lines.get();
  }

  std::unique_ptr<RichEditStrings> m_lines;
};

}  // namespace

CodeInsertTarget& FirstEditorWindow() {
  // One target for the program's whole life, created on the first call.
  static FirstEditorWindowTarget target;
  return target;
}
