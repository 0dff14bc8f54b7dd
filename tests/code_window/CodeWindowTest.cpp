// The code-insertables window: module lists from the settings' folders, the opcode list for the
// CPU setting, and what its commands put into the editor.
#include "support/windows/IdeTest.h"
#include "FakeEditor.h"
#include "LibraryFixture.h"
#include "ui/TFileListBox.h"
#include "ui/TListBox.h"
#include "ui/TMenuItem.h"
#include "ui/TPageControl.h"
#include "ui/TPopupMenu.h"
#include "ui/TTabSheet.h"

namespace {

using Lines = std::vector<AnsiString>;

// Copies every item of the list box, in order.
Lines Items(TListBox* list) {
  Lines items;
  for (int i = 0; i < list->Items()->Count(); ++i) items.push_back(list->Items()->Strings(i));
  return items;
}

class CodeWindowTest : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    for (const char* folder : {"API", "ASM", "C", "Int", "Library"}) {
      Folder().Put(std::string("Modules/") + folder + "/" + folder + "One.ins", "; " + std::string(folder) + "\r\n");
    }
    Folder().Put("Modules/ASM/Second.INS", "");
    Folder().Put("Modules/ASM/readme.txt", "");
    Folder().Put("Modules/ASM/Folder.ins/inside.ins", "");
    WriteLibrary(Program("Modules/opcodes.scr"),
                 {
                     {"386", "MOV", etCode, {}, {"mov eax, ebx", "mov ecx, edx", "mov esi, edi"}},
                     {"386", "MOV", etCode, {}, {"mov eax, [x]"}},
                     {"386", "ADD", etCode, {}, {"add eax, 1"}},
                     {"486", "BSWAP", etCode, {}, {"bswap eax"}},
                 });
    CreateWindows();
    Form3->Editor = &m_editor;
    auto& dirs = Form1->DirInfo;
    dirs.ModulesDir = Program("Modules");
    dirs.ApiDir = Program("Modules/API");
    dirs.AsmDir = Program("Modules/ASM");
    dirs.CDir = Program("Modules/C");
    dirs.IntDir = Program("Modules/Int");
    dirs.LibraryDir = Program("Modules/Library");
    Form1->AssemblerInfo.CpuName = "386";
  }

  void Select(TListBox* list, int index) { list->SetItemIndex(index); }

  FakeEditor m_editor;
};

TEST_F(CodeWindowTest, TabsListTheInsFilesOfTheirFoldersAndTheOpcodesOfTheCpu) {
  // Six tabs exist, and the opcodes tab is active before any refresh.
  ASSERT_EQ(Form3->PageControl1->PageCount(), 6);
  EXPECT_EQ(Form3->PageControl1->ActivePage(), Form3->TbShOpcodes);
  RefreshModuleLists(Form3);
  // Only regular files whose extension matches in any case are listed, so readme.txt and the
  // Folder.ins directory are not.
  EXPECT_EQ(Items(Form3->FileListBox3), (Lines{"ASMOne.ins", "Second.INS"}));
  EXPECT_EQ(Items(Form3->FileListBox2), (Lines{"APIOne.ins"}));
  EXPECT_EQ(Items(Form3->FileListBox6), (Lines{"LibraryOne.ins"}));
  // Opcode names keep library order and duplicates, and only entries of the current CPU are
  // listed.
  EXPECT_EQ(Items(Form3->ListBox1), (Lines{"MOV", "MOV", "ADD"}));
  EXPECT_TRUE(m_modal.Shown().empty());

  // A second refresh (the configuration dialog's OK) for another CPU lists every name once.
  Form1->AssemblerInfo.CpuName = "486";
  RefreshModuleLists(Form3);
  // Refreshing twice replaces the list rather than appending to it.
  RefreshModuleLists(Form3);
  EXPECT_EQ(Items(Form3->ListBox1), (Lines{"BSWAP"}));
  EXPECT_EQ(Items(Form3->FileListBox3), (Lines{"ASMOne.ins", "Second.INS"}));
}

TEST_F(CodeWindowTest, EmptySettingsKeepTheirListsAndAnUnlistableFolderOpensTheConfiguration) {
  RefreshModuleLists(Form3);
  Form1->DirInfo.AsmDir = "";
  Form1->DirInfo.ModulesDir = "";
  Folder().Put("Modules/ASM/Third.ins", "");
  RefreshModuleLists(Form3);
  // Third.ins does not appear, which shows that an empty folder setting leaves its list as it was
  // instead of rereading it.
  EXPECT_EQ(Items(Form3->FileListBox3), (Lines{"ASMOne.ins", "Second.INS"}));
  EXPECT_EQ(Items(Form3->ListBox1), (Lines{"MOV", "MOV", "ADD"}));

  // The API list is set first; a bad folder there skips the rest of the refresh.
  Form1->DirInfo.ApiDir = Program("Modules/NoSuchFolder");
  Form1->DirInfo.AsmDir = Program("Modules/ASM");
  // The configuration dialog opened by the bad API folder is answered with Cancel.
  m_modal.NextResult(mrCancel);
  RefreshModuleLists(Form3);
  EXPECT_EQ(m_modal.Shown(), (Lines{"Orrery Configuration"}));
  EXPECT_EQ(Items(Form3->FileListBox2), (Lines{"APIOne.ins"}));
  // The ASM list keeps two items although its folder is valid again and Third.ins exists there, so
  // the refresh stopped at the API list.
  EXPECT_EQ(Items(Form3->FileListBox3), (Lines{"ASMOne.ins", "Second.INS"}));
}

TEST_F(CodeWindowTest, ACorruptOpcodeLibraryIsReportedInTheMessagePane) {
  // 64 bytes of 0x7f are not a valid library. The list stays empty, the path-prefixed reason goes
  // to the message pane, and no dialog opens.
  Folder().Put("Modules/opcodes.scr", std::string(64, '\x7f'));
  RefreshModuleLists(Form3);
  EXPECT_TRUE(Items(Form3->ListBox1).empty());
  ASSERT_EQ(m_editor.Messages.size(), 1u);
  EXPECT_EQ(m_editor.Messages[0], Program("Modules/opcodes.scr") + ": Not a valid SCR file.");
  EXPECT_TRUE(m_modal.Shown().empty());
  // Insert and view let the error reach the application object.
  Form3->ListBox1->Items()->Add("MOV");
  Select(Form3->ListBox1, 0);
  EXPECT_THROW(Form3->ListBox1DblClick(Form3->ListBox1), Exception);
  Form3->LBPopup->SetPopupComponent(Form3->ListBox1);
  EXPECT_THROW(Form3->ViewModule_IDMClick(Form3->ViewModule_IDM), Exception);
}

TEST_F(CodeWindowTest, AnOpcodeEntryReplacesTheSelectionLineByLine) {
  RefreshModuleLists(Form3);
  m_editor.Text = "before [old] after";
  m_editor.SelStart = 7;
  m_editor.SelLength = 5;
  // Start 7 and length 5 select "[old]". The fake editor joins the inserted lines with "\n".
  Select(Form3->ListBox1, 1);  // the variant: the first entry of the name is inserted
  Form3->ListBox1->OnDblClick(Form3->ListBox1);
  EXPECT_EQ(m_editor.Text, "before mov eax, ebx\nmov ecx, edx\nmov esi, edi\n after");

  // No item selected: nothing is inserted.
  Form3->ListBox1->SetItemIndex(-1);
  Form3->ListBox1DblClick(Form3->ListBox1);
  EXPECT_EQ(m_editor.Text, "before mov eax, ebx\nmov ecx, edx\nmov esi, edi\n after");

  // From the popup a failing insertion ends quietly; a double-click lets it pass.
  Select(Form3->ListBox1, 2);
  // Makes the fake editor's replace fail, so both paths meet the same error.
  m_editor.FailReplace = true;
  Form3->LBPopup->SetPopupComponent(Form3->ListBox1);
  EXPECT_NO_THROW(Form3->InsertModule_IDMClick(Form3->InsertModule_IDM));
  EXPECT_THROW(Form3->ListBox1DblClick(Form3->ListBox1), Exception);
}

TEST_F(CodeWindowTest, ViewAppendsTheNameAndItsCodeLinesToTheMessagePane) {
  RefreshModuleLists(Form3);
  m_editor.Messages = {"earlier output"};
  Select(Form3->ListBox1, 2);
  Form3->LBPopup->SetPopupComponent(Form3->ListBox1);
  Form3->ViewModule_IDMClick(Form3->ViewModule_IDM);
  // Appended after the existing output: the name ADD, then its one code line.
  EXPECT_EQ(m_editor.Messages, (Lines{"earlier output", "ADD", "add eax, 1"}));
}

TEST_F(CodeWindowTest, ModuleCommandsPassTheSelectedFilesFullPath) {
  RefreshModuleLists(Form3);
  // Index 1 is Second.INS.
  Select(Form3->FileListBox3, 1);
  Form3->FileListBox3->OnDblClick(Form3->FileListBox3);
  Form3->PopupMenu1->SetPopupComponent(Form3->FileListBox3);
  Form3->InsertintoCode1Click(Form3->InsertintoCode1);
  Form3->FileListBox2->SetItemIndex(-1);
  // FileListBox2 has no selection, so this passes an empty path, the last element below.
  Form3->FileListBoxDblClick(Form3->FileListBox2);
  EXPECT_EQ(m_editor.InsertedFiles,
            (Lines{Program("Modules/ASM") + "/Second.INS", Program("Modules/ASM") + "/Second.INS", ""}));
}

// The text editor and the browser are real programs here: a script that writes the arguments it
// was given, one per line, to <script>.out.
TEST_F(CodeWindowTest, EditAndBrowseHandThePathWithBlanksToTheToolAsOneArgument) {
  Folder().Put("My Modules/Two Words.ins", "");
  // The script writes each argument in angle brackets to a temporary file and then renames it. A
  // .out file therefore only ever appears with its full content.
  Folder().Put("tool.sh",
               "#!/bin/sh\nfor a in \"$@\"; do printf '<%s>\\n' \"$a\"; done >\"$0.tmp\"\nmv \"$0.tmp\" \"$0.out\"\n");
  // Gives the owner read, write and execute, so the script can be run.
  std::filesystem::permissions(Program("tool.sh"), std::filesystem::perms::owner_all);
  Form1->ToolPaths.TextEditorPath = Program("tool.sh");
  Form1->ToolPaths.BrowserPath = Program("tool.sh");
  Form1->DirInfo.AsmDir = Program("My Modules");
  RefreshModuleLists(Form3);
  Select(Form3->FileListBox3, 0);
  Form3->PopupMenu1->SetPopupComponent(Form3->FileListBox3);

  struct Case {
    const char* name;
    TMenuItem* TForm3::*item;
    std::string arguments;
  } cases[] = {
      {"Edit Module", &TForm3::Edit1, "<" + Program("My Modules") + "/Two Words.ins>\n"},
      {"Browse Modules", &TForm3::Browse1, "<" + Program("My Modules") + ">\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's output, so the wait only ends on output from this click.
    std::filesystem::remove(Program("tool.sh.out"));
    (Form3->*c.item)->Click();
    ASSERT_TRUE(UserInput::RunUntil([&] { return Exists("tool.sh.out"); }, 10000));
    // Edit passes the file's full path and Browse passes its folder, each as one argument despite
    // the blank.
    EXPECT_EQ(Folder().Get("tool.sh.out"), c.arguments);
  }
}

TEST_F(CodeWindowTest, ShowingAndHidingChecksTheViewMenuItem) {
  Form3->Show();
  // Showing the window checks the View menu item, and hiding it unchecks the item.
  EXPECT_TRUE(Form1->View_CodeInsertables->Checked());
  Form3->Hide();
  EXPECT_FALSE(Form1->View_CodeInsertables->Checked());
}

}  // namespace
