// The code windows writing into the real first editor window: opcode lines at the caret, code
// blocks into its page or into a project module's open page, and the message pane.
#include <filesystem>
#include <functional>
#include <map>

#include "support/windows/IdeTest.h"
#include "CodeInsertBlock.h"
#include "LibraryFixture.h"
#include "support/FileBytes.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/TFileListBox.h"
#include "ui/TListBox.h"
#include "ui/TPageControl.h"
#include "ui/TPopupMenu.h"
#include "ui/TScreen.h"

namespace {

using Lines = std::vector<AnsiString>;
using Files = std::map<std::string, std::string>;

// Copies every line of the editor, in order, for comparison.
Lines LinesOf(TRichEdit& editor) {
  Lines lines;
  for (int i = 0; i < editor.Lines()->Count(); ++i) lines.push_back(editor.Lines()->Strings(i));
  return lines;
}

// Every file under the folder with its bytes.
Files FilesIn(const std::filesystem::path& folder) {
  // Keyed by path string, so a before/after comparison shows whether a command wrote, changed or
  // created any file.
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
  }
  return files;
}

// The opcode library holds one 386 MOV entry of two lines. Dialog.scr holds two Win32 entries:
// FileOpenDialog with a data line, and NoData without one. The folders are set after the windows
// exist and the editor window is shown.
class CodeWindowEditorTest : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    ShipModuleFolders();
    WriteLibrary(Program("Modules/opcodes.scr"), {{"386", "MOV", etCode, {}, {"mov eax, ebx", "mov ecx, edx"}}});
    WriteLibrary(Program("Modules/Dialog.scr"),
                 {
                     {"Win32", "FileOpenDialog", etCode, {"ofn dd 0"}, {"GetOpenFile:", "        ret"}},
                     {"Win32", "NoData", etCode, {}, {"nodata:"}},
                 });
    CreateWindows();
    Form2->Show();
    Form1->DirInfo.ModulesDir = Program("Modules");
    Form1->AssemblerInfo.CpuName = "386";
  }

  // Inserts the named Win32 entry from Dialog.scr into whatever WorkingEditorTarget picks at call
  // time. The project data is optional and null by default.
  void InsertBlock(const char* name, CodeInsertProjectData* projectData = nullptr) {
    InsertCodeBlock({Program("Modules") + "/Dialog.scr", name, "Win32"}, Form1->ProjectInfo, projectData,
                    WorkingEditorTarget());
  }

  // Opens a fresh page in the first editor window, fills it, and returns it as the active editor.
  TRichEdit& NewPage(const AnsiString& text) {
    Form2->NewPage();
    TRichEdit& editor = *Form2->ActiveEditor();
    editor.Lines()->SetText(text);
    return editor;
  }
};

TEST_F(CodeWindowEditorTest, OpcodeLinesReplaceTheSelectionOfTheActivePage) {
  RefreshModuleLists(Form3);
  TRichEdit& editor = NewPage("before [old] after");
  // Characters 7 to 12 cover "[old]", so the two opcode lines replace exactly the bracketed text.
  // The line break between them splits the page into three lines.
  editor.SetSelection(7, 12);
  Form3->ListBox1->SetItemIndex(0);
  Form3->ListBox1->OnDblClick(Form3->ListBox1);
  EXPECT_EQ(LinesOf(editor), (Lines{"before mov eax, ebx", "mov ecx, edx", " after"}));

  Form3->LBPopup->SetPopupComponent(Form3->ListBox1);
  int before = Form2->MessageEdit->Lines()->Count();
  Form3->ViewModule_IDMClick(Form3->ViewModule_IDM);
  // View adds three lines: the entry name, then its two code lines.
  ASSERT_EQ(Form2->MessageEdit->Lines()->Count(), before + 3);
  EXPECT_EQ(Form2->MessageEdit->Lines()->Strings(before), "MOV");
  EXPECT_EQ(Form2->MessageEdit->Lines()->Strings(before + 2), "mov ecx, edx");
}

// A closed project leaves its module names behind, with no page open.
TEST_F(CodeWindowEditorTest, WritersDoNothingWhileTheEditorWindowHasNoPage) {
  Folder().Put("proj/MainData.asm", ".data\r\n");
  Folder().Put("proj/UserProc.asm", "; user procedures\r\n");
  auto& project = Form1->ProjectInfo;
  project.ProjectFile = Program("proj/project.ini");
  project.MainDataFile = Program("proj/MainData.asm");
  project.UserProcFile = Program("proj/UserProc.asm");
  // The project is marked closed although its file names stay set, and every page is closed, so no
  // command has a page or module to write to.
  project.ProjectOpen = 0;
  Form2->CloseAllPages();
  ASSERT_EQ(Form2->ActiveEditor(), nullptr);
  Form2->MessageEdit->Lines()->Add("earlier message");
  const Lines messages = LinesOf(*Form2->MessageEdit);
  const Files files = FilesIn(Folder().Path());
  RefreshModuleLists(Form3);
  // An item is selected so the double-click has an opcode to insert.
  Form3->ListBox1->SetItemIndex(0);
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"opcode double-click", [] { Form3->ListBox1->OnDblClick(Form3->ListBox1); }},
      {"code block", [this] { InsertBlock("FileOpenDialog"); }},
      {"missing code block", [this] { InsertBlock("Missing"); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    command();
    // Each command must leave the message pane, every file on disk and the m_boxes count
    // unchanged.
    EXPECT_EQ(LinesOf(*Form2->MessageEdit), messages);
    EXPECT_EQ(FilesIn(Folder().Path()), files);
    EXPECT_EQ(m_boxes.Count(), 0);
  }
}

TEST_F(CodeWindowEditorTest, BlocksGoIntoThePageAroundItsCodeLine) {
  struct Case {
    const char* name;
    const char* block;
    const char* text;
    Lines expected;
  };
  // A trailing line break adds no empty line, so the headers and lines follow "  ret" directly.
  // ".Code" in another case still takes the data lines above it. NoData only appends its code
  // line.
  const Case cases[] = {
      {"page ending in a line break",
       "FileOpenDialog",
       "main:\r\n  ret\r\n",
       {"main:", "  ret", ".data", "ofn dd 0", ".code", "GetOpenFile:", "        ret"}},
      {".Code in another case",
       "FileOpenDialog",
       ".Code\r\nmain:",
       {".data", "ofn dd 0", ".Code", "main:", "GetOpenFile:", "        ret"}},
      {"no data lines", "NoData", "main:\r\n", {"main:", "nodata:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRichEdit& editor = NewPage(c.text);
    InsertBlock(c.block);
    EXPECT_EQ(LinesOf(editor), c.expected);
  }
  TRichEdit& editor = NewPage("<selected>");
  editor.SetSelection(1, 9);
  // An entry that is not in the library replaces the selected "selected" with an error text of two
  // lines, leaving the angle brackets around it.
  InsertBlock("Missing");
  EXPECT_EQ(LinesOf(editor), (Lines{"<Error! Functions Not Found!", "FileOpenDialog>"}));
}

TEST_F(CodeWindowEditorTest, AProjectsOpenUserProcPageGetsTheCodeAndBecomesModified) {
  Folder().Put("proj/UserProc.asm", "; user procedures\r\n");
  auto& project = Form1->ProjectInfo;
  project.ProjectOpen = 1;
  // The module name differs from the open file in case and separator, yet still names that page.
  project.UserProcFile = Program("proj") + "\\USERPROC.ASM";
  Form2->OpenEditorFile(Program("proj/UserProc.asm"));
  TRichEdit& page = *Form2->ActiveEditor();
  ASSERT_FALSE(page.Modified());
  // A new empty page goes in front, so the UserProc page is behind it when the block is inserted.
  Form2->NewPage();
  InsertBlock("NoData");
  EXPECT_EQ(LinesOf(page), (Lines{"; user procedures", "nodata:"}));
  EXPECT_TRUE(page.Modified());
  // The code reaches only the page: the file on disk keeps its old bytes, and the page in front
  // stays empty.
  EXPECT_EQ(Folder().Get("proj/UserProc.asm"), "; user procedures\r\n");
  EXPECT_EQ(Form2->ActiveEditor()->Lines()->Count(), 0);
}

// UserProc.asm open in three pages, as opening the project three times leaves it: the block goes
// into the page the user looks at, and into one behind another page only with a word about it.
TEST_F(CodeWindowEditorTest, AModuleOpenInSeveralPagesGetsTheCodeInThePageTheUserSees) {
  Folder().Put("proj/UserProc.asm", "; user procedures\r\n");
  auto& project = Form1->ProjectInfo;
  project.ProjectOpen = 1;
  project.ProjectFile = Program("proj/project.ini");
  project.UserProcFile = Program("proj/UserProc.asm");
  Form2->CloseAllPages();
  // Opening the same file three times gives three pages, at indices 0 to 2.
  for (int i = 0; i < 3; ++i) Form2->OpenEditorFile(project.UserProcFile);
  std::vector<TRichEdit*> pages = {Form2->EditorAt(0), Form2->EditorAt(1), Form2->EditorAt(2)};
  const Lines before = {"; user procedures"};
  const Lines after = {"; user procedures", "nodata:"};
  auto linesOfEach = [&] {
    std::vector<Lines> each;
    for (TRichEdit* page : pages) each.push_back(LinesOf(*page));
    return each;
  };
  auto messages = [&] { return LinesOf(*Form2->MessageEdit); };

  // The user picks the second page: it is in front, and it gets the code.
  UserInput::SelectTab(Form2->EditorPageControl, 1);
  const Lines quiet = messages();
  InsertBlock("NoData");
  EXPECT_EQ(linesOfEach(), (std::vector<Lines>{before, after, before}));
  EXPECT_EQ(messages(), quiet);

  // With another file in front, the page of the module worked in last gets it, and the message
  // pane says where it is.
  Form2->NewPage();
  InsertBlock("NoData");
  // The second page, worked in last, gets a second "nodata:" while the new page is in front. The
  // other two copies stay as they were.
  EXPECT_EQ(linesOfEach(), (std::vector<Lines>{before, Lines{"; user procedures", "nodata:", "nodata:"}, before}));
  ASSERT_EQ(messages().size(), quiet.size() + 1);
  EXPECT_EQ(messages().back(), project.UserProcFile +
                                   ": the code block's lines were added to its page in tab 2 of editor window 1, "
                                   "which is not in front; save that page to keep them.");
  EXPECT_EQ(Folder().Get("proj/UserProc.asm"), "; user procedures\r\n");

  // A further window worked in, with the module in front there: its page gets the code.
  Form1->View_NewEditorWindow->Click();
  // The window just made is taken as the last form on the screen.
  auto* further = dynamic_cast<TForm2*>(Screen->Forms(Screen->FormCount() - 1));
  ASSERT_NE(further, Form2);
  further->OpenEditorFile(project.UserProcFile);
  further->BringToFront();
  // Waits until the front-window change has been processed, so the working window is the new one
  // before the insert.
  ASSERT_TRUE(UserInput::RunUntil([&] { return WorkingEditorWindow() == further; }));
  const std::vector<Lines> inFirstWindow = linesOfEach();
  InsertBlock("NoData");
  EXPECT_EQ(LinesOf(*further->ActiveEditor()), after);
  // The first window's three pages keep exactly the lines they had before this insert.
  EXPECT_EQ(linesOfEach(), inFirstWindow);
}

TEST_F(CodeWindowEditorTest, TheProjectManagerIsMadeToHoldThisProjectsGlobalDataFirst) {
  Folder().Put("other/MainData.asm", "; other project\r\n");
  Folder().Put("proj/MainData.asm", ".data\r\n");
  Folder().Put("proj/UserProc.asm", "; user procedures\r\n");
  auto& project = Form1->ProjectInfo;
  project.ProjectFile = Program("other/project.ini");
  project.MainDataFile = Program("other/MainData.asm");
  // The project manager is loaded with the other project first, so the insert has to switch it to
  // this one.
  ProjectMgr->RefreshProject();
  ASSERT_EQ(ProjectMgr->GlobalDataFile(), Program("other/MainData.asm"));

  project.ProjectOpen = 1;
  project.ProjectFile = Program("proj/project.ini");
  project.MainDataFile = Program("proj/MainData.asm");
  project.UserProcFile = Program("proj/UserProc.asm");
  InsertCodeBlock({Program("Modules") + "/Dialog.scr", "FileOpenDialog", "Win32"}, project, &ProjectManagerData(),
                  WorkingEditorTarget());
  EXPECT_EQ(Folder().Get("other/MainData.asm"), "; other project\r\n");
  // With no page open for either module, the data line is appended to this project's MainData.asm
  // on disk and the code lines to UserProc.asm. The other project's file stays untouched.
  EXPECT_EQ(Folder().Get("proj/MainData.asm"), ".data\r\nofn dd 0\r\n");
  EXPECT_EQ(Folder().Get("proj/UserProc.asm"), "; user procedures\r\nGetOpenFile:\r\n        ret\r\n");
  EXPECT_EQ(ProjectMgr->GlobalDataFile(), Program("proj/MainData.asm"));
}

TEST_F(CodeWindowEditorTest, TheGlobalDataModuleKeepsWhatItsPageSaved) {
  Folder().Put("proj/MainData.asm", ".data\r\n");
  Folder().Put("proj/UserProc.asm", "; user procedures\r\n");
  auto& project = Form1->ProjectInfo;
  project.ProjectOpen = 1;
  project.ProjectFile = Program("proj/project.ini");
  project.MainDataFile = Program("proj/MainData.asm");
  project.UserProcFile = Program("proj/UserProc.asm");
  ProjectMgr->RefreshProject();  // the project manager's copy, as opening the project leaves it

  // Edited and saved in a page that stays open: the data lines go into that page.
  Form2->OpenEditorFile(Program("proj/MainData.asm"));
  TRichEdit& page = *Form2->ActiveEditor();
  page.Lines()->Add("mine DD 1");
  // Saves the page, so the disk holds the edit that the project manager's earlier copy lacks.
  Form2->SaveCommand();
  const std::string saved = Folder().Get("proj/MainData.asm");
  ASSERT_EQ(saved, ".data\r\nmine DD 1\r\n");
  InsertBlock("FileOpenDialog", &ProjectManagerData());
  // While the page is open, the data line goes into the page only, which becomes modified. The
  // disk keeps the saved bytes until the next save.
  EXPECT_EQ(Folder().Get("proj/MainData.asm"), saved);
  EXPECT_EQ(LinesOf(page), (Lines{".data", "mine DD 1", "ofn dd 0"}));
  EXPECT_TRUE(page.Modified());
  Form2->SaveCommand();
  EXPECT_EQ(Folder().Get("proj/MainData.asm"), ".data\r\nmine DD 1\r\nofn dd 0\r\n");

  // With the page closed, the project manager's older copy is reloaded before it gets the lines.
  Form2->ClosePage();
  InsertBlock("FileOpenDialog", &ProjectManagerData());
  // The file gains a second data line after the saved content, rather than after the manager's
  // older ".data" copy. The manager's copy then matches the disk.
  EXPECT_EQ(Folder().Get("proj/MainData.asm"), ".data\r\nmine DD 1\r\nofn dd 0\r\nofn dd 0\r\n");
  EXPECT_EQ(ProjectMgr->GlobalDataEdit->SaveBytes(), Folder().Get("proj/MainData.asm"));
  // No UserProc page is open, so each insert appends the code lines to the file on disk.
  EXPECT_EQ(Folder().Get("proj/UserProc.asm"),
            "; user procedures\r\nGetOpenFile:\r\n        ret\r\nGetOpenFile:\r\n        ret\r\n");
}

TEST_F(CodeWindowEditorTest, AModuleDroppedOnAPageIsInsertedAtTheCaret) {
  Folder().Put("Modules/ASM/Header.ins", "; header\r\n");
  Form1->DirInfo.AsmDir = Program("Modules/ASM");
  RefreshModuleLists(Form3);
  TRichEdit& editor = NewPage("");
  // Index 0 is Header.ins, the only file in the ASM folder, and it is the drag source.
  Form3->FileListBox3->SetItemIndex(0);
  ASSERT_NE(editor.OnDragDrop, nullptr);
  editor.OnDragDrop(&editor, Form3->FileListBox3, 0, 0);
  // The file's content lands in the empty page; its trailing line break adds no empty line.
  EXPECT_EQ(LinesOf(editor), (Lines{"; header"}));
}

}  // namespace
