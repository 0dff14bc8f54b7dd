// Opening and closing projects, the project manager's tabs, its global data with the
// save-changes prompt, Modules Add, and the add-data window.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTreeWidget>

#include "ProjectWindowsTest.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"
#include "ui/TBevel.h"
#include "ui/TButton.h"
#include "ui/TPageControl.h"
#include "ui/TTabSheet.h"

namespace {

// The fixture builds project folders under the program folder, fills the add-data form, and reads
// back global data files. Window, message-box and file-dialog state come from ProjectWindowsTest.
class ProjectManagerTest : public ProjectWindowsTest {
protected:
  // A project folder Projects/<name> with a project.ini of `ini` (the text "$" stands for the
  // folder, with its trailing separator) and the files given.
  std::string MakeProject(const std::string& name, std::string ini,
                          const std::vector<std::pair<std::string, std::string>>& files = {}) {
    std::string folder = Program("Projects/" + name + "/");
    // The search resumes after the inserted folder text, so a '$' that happens to be part of the
    // folder path itself is never replaced again.
    for (std::size_t at = ini.find('$'); at != std::string::npos; at = ini.find('$', at + folder.size())) {
      ini.replace(at, 1, folder);
    }
    Folder().Put("Projects/" + name + "/project.ini", ini);
    for (const auto& [file, bytes] : files) Folder().Put("Projects/" + name + "/" + file, bytes);
    // Returns the full path of project.ini, ready to pass to Open.
    return folder + "project.ini";
  }

  // A project whose global data module holds `data`.
  std::string DataProject(const std::string& name, const std::string& data) {
    // MainDATA is stored relative, so it resolves against the project folder.
    return MakeProject(name, "[Main Modules]\r\nMainDATA=MainData.asm\r\n", {{"MainData.asm", data}});
  }

  std::string DataOf(const std::string& name) const { return Folder().Get("Projects/" + name + "/MainData.asm"); }

  // Button1 appends one line to the Global Data editor built as name, type and data separated by
  // single spaces; nothing is written to disk until Save.
  void InsertData(const char* name, const char* type, const char* data) {
    AddDataForm->DataNameEdit->SetText(name);
    AddDataForm->DataTypeCombo->SetText(type);
    AddDataForm->DataEdit->SetText(data);
    UserInput::ClickButton(AddDataForm->Button1);
  }
};

// The keys marked '$' become absolute paths and the rest stay relative. The keys are listed out of
// page order, there is no MainDATA or DEF key, and Makefile adds a make-file node to the tree.
const char kFullProject[] =
    "[Settings]\r\n"
    "Path=$\r\n"
    "Assembler=NASM\r\n"
    "[Main Modules]\r\n"
    "UserPROC=UserProc.asm\r\n"
    "MainPROC=$Proc.asm\r\n"
    "RC=Demo.rc\r\n"
    "MainASM=$Main.asm\r\n"
    "WinMain=Win.asm\r\n"
    "Makefile=makefile\r\n"
    "[ASM Modules]\r\n"
    "b.asm=\r\n"
    "a.asm=values are ignored\r\n"
    "[INC Modules]\r\n"
    "x.inc=\r\n"
    "[RC Modules]\r\n"
    "Demo.rc=\r\n";

// Each top-level statement lands under the group for its keyword, and the indented MENUITEM line
// becomes a child of its menu.
const char kResourceScript[] =
    "#include \"resource.h\"\r\n"
    "IDD_MAIN DIALOG 0, 0, 100, 50\r\n"
    "FONT 8, \"MS Sans Serif\"\r\n"
    "IDM_MAIN MENU\r\n"
    "  MENUITEM \"E&xit\", 100\r\n"
    "IDI_APP ICON \"app.ico\"\r\n"
    "IDB_LOGO BITMAP \"logo.bmp\"\r\n";

// The dispatch table sits between ";Table" and ";EndTable" and is named by its first plain line.
// Each dd row gives a message and a handler, and -1 is shown as "Default Handler". The label
// "fallback:" differs in case from the handler "Fallback".
const char kMainProc[] =
    "; dispatch tables\r\n"
    ";Table\r\n"
    "MainTable\r\n"
    "  dd 1, WM_CREATE, OnCreate\r\n"
    "  dd 1, -1,Fallback\r\n"
    ";EndTable\r\n"
    "OnCreate:\r\n"
    "  ret\r\n"
    "fallback:\r\n"
    "  xor eax, eax\r\n"
    "  ret\r\n";

TEST_F(ProjectManagerTest, OpeningReadsTheRecordOpensTheMainModulesInTheirOrderAndShowsTheManager) {
  std::string ini = MakeProject("Full", kFullProject);
  std::string folder = Program("Projects/Full/");
  Open(ini);

  // WinMain, MainASM, MainPROC, UserPROC whatever their order in the file; names without a
  // folder are the project folder's.
  EXPECT_EQ(m_opened, (std::vector<AnsiString>{folder + "Win.asm", folder + "Main.asm", folder + "Proc.asm",
                                               folder + "UserProc.asm"}));
  const auto& project = Form1->ProjectInfo;
  EXPECT_EQ(project.ProjectOpen, 1);
  EXPECT_EQ(project.ProjectFile, ini);
  EXPECT_EQ(project.ProjectPath, folder);
  // The record keeps the stored relative name; only the opened page path is expanded.
  EXPECT_EQ(project.UserProcFile, "UserProc.asm");  // kept as stored
  EXPECT_EQ(Form1->AssemblerInfo.AssemblerName, "NASM");
  ASSERT_EQ(project.AsmModules->Count(), 2);
  EXPECT_EQ((*project.AsmModules)[0], "b.asm");
  EXPECT_EQ((*project.AsmModules)[1], "a.asm");

  EXPECT_TRUE(ProjectMgr->Visible());
  EXPECT_EQ(ProjectMgr->PageControl1->ActivePage(), ProjectMgr->ModuleTab);
  // Outline indents each tree level by two spaces; there is a makefile node but no definition-file
  // node, because the file names only a make file.
  EXPECT_EQ(Outline(ProjectMgr->ModuleTreeView),
            (std::vector<std::string>{"Source Files (*.asm)", "  b.asm", "  a.asm", "Header Files (*.inc)", "  x.inc",
                                      "Resource Files (*.rc)", "  Demo.rc", "makefile", "Project.ini"}));
  // The tree shows stored names while each node's data holds the full path that Edit opens.
  EXPECT_EQ(FindNode(ProjectMgr->ModuleTreeView, "a.asm")->Data(), folder + "a.asm");
  EXPECT_EQ(FindNode(ProjectMgr->ModuleTreeView, "Project.ini")->Data(), ini);
  EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(ProjectManagerTest, TheEditorWindowGetsAPageForEachMainModuleThatExists) {
  // Main.asm is named but missing: it is skipped without a word.
  std::string ini = MakeProject("Pages", kFullProject, {{"Win.asm", "w"}, {"Proc.asm", "p"}, {"UserProc.asm", "u"}});
  std::string folder = Program("Projects/Pages/");
  std::vector<AnsiString> expected{folder + "Win.asm", folder + "Proc.asm", folder + "UserProc.asm"};
  // Pages already open before this test are left out of the count.
  int before = Form2->EditorPageControl->PageCount();
  OpenProject(*Form1, ini);
  OpenProject(*Form1, ini);
  std::vector<AnsiString> hints;
  // Each editor's hint holds the path of the file on its page.
  for (int i = before; i < Form2->EditorPageControl->PageCount(); ++i) hints.push_back(Form2->EditorAt(i)->Hint());
  // Opening the project again opens its modules again.
  std::vector<AnsiString> once = expected;
  expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(hints, expected);
  EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(ProjectManagerTest, AProjectWithOnlySettingsOpensNoPageAndStillShowsItsModules) {
  // Path=x overrides the fallback folder, but with no assembler key TASM is taken and no module is
  // named.
  Open(MakeProject("Bare", "[Settings]\r\nPath=x\r\n"));
  EXPECT_TRUE(m_opened.empty());
  EXPECT_EQ(Form1->AssemblerInfo.AssemblerName, "TASM");
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 1);
  // The missing global data module empties only its own tab.
  EXPECT_EQ(Outline(ProjectMgr->ModuleTreeView),
            (std::vector<std::string>{"Source Files (*.asm)", "Header Files (*.inc)", "Resource Files (*.rc)",
                                      "Project.ini"}));
  // The nine resource groups are always listed, even with no script to fill them.
  EXPECT_EQ(Outline(ProjectMgr->ResourceTreeView),
            (std::vector<std::string>{"Accelerator Table", "Bitmap", "Cursor", "Dialog", "Font", "Icon", "Menu",
                                      "String Table", "Version Info"}));
  EXPECT_TRUE(Outline(ProjectMgr->MessageTreeView).empty());
  EXPECT_EQ(GlobalData(), "");
  // With no resource script named, Resources > View has nothing to show and says nothing.
  ProjectMgr->ResourceTreeView->SetSelected(FindNode(ProjectMgr->ResourceTreeView, "Dialog"));
  // Button5 is Resources > View; with no script it leaves the resource editor empty and shows no
  // box.
  UserInput::ClickButton(ProjectMgr->Button5);
  EXPECT_EQ(ProjectMgr->ResourceEdit->Lines()->Count(), 0);
  EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(ProjectManagerTest, ResourcesAndMessageTablesAreShownAndViewedFromTheSelectedNode) {
  Open(MakeProject("Full", kFullProject, {{"Demo.rc", kResourceScript}, {"Proc.asm", kMainProc}}));

  EXPECT_EQ(
      Outline(ProjectMgr->ResourceTreeView),
      (std::vector<std::string>{"Accelerator Table", "Bitmap", "  IDB_LOGO BITMAP \"logo.bmp\"", "Cursor", "Dialog",
                                "  IDD_MAIN DIALOG 0, 0, 100, 50", "Font", "  FONT 8, \"MS Sans Serif\"", "Icon",
                                "  IDI_APP ICON \"app.ico\"", "Menu", "  IDM_MAIN MENU", "    MENUITEM \"E&xit\", 100",
                                "String Table", "Version Info"}));
  // Each table gives a node for its name, a child per message and a grandchild for the handler;
  // the -1 row is shown as "Default Handler".
  EXPECT_EQ(Outline(ProjectMgr->MessageTreeView), (std::vector<std::string>{"MainTable", "  WM_CREATE", "    OnCreate",
                                                                            "  Default Handler", "    Fallback"}));

  // Viewing a statement shows the script from that statement's line on; a group node's text
  // matches no line, so the script is shown from its start.
  struct Case {
    const char* name;
    const char* node;
    const char* shownFrom;
  } resourceCases[] = {
      {"a statement", "IDM_MAIN MENU", "IDM_MAIN MENU\r\n  MENUITEM \"E&xit\", 100\r\n"},
      {"a group node matches no line", "Menu", kResourceScript},
  };
  for (const Case& c : resourceCases) {
    SCOPED_TRACE(c.name);
    ProjectMgr->ResourceTreeView->SetSelected(FindNode(ProjectMgr->ResourceTreeView, c.node));
    ProjectMgr->Button5Click(nullptr);
    std::string shown = ProjectMgr->ResourceEdit->Lines()->Text();
    // Only the start of the shown text is compared, since everything after the matched line
    // follows it.
    EXPECT_EQ(shown.substr(0, std::string(c.shownFrom).size()), c.shownFrom);
  }

  ProjectMgr->MessageTreeView->SetSelected(FindNode(ProjectMgr->MessageTreeView, "WM_CREATE"));
  ProjectMgr->ViewButtonClick(nullptr);
  // The handler's module is shown starting at its label line.
  EXPECT_EQ(ProjectMgr->MessageTabEdit->Lines()->Strings(0), "OnCreate:");
  // The label is found without regard to case.
  ProjectMgr->MessageTreeView->SetSelected(FindNode(ProjectMgr->MessageTreeView, "Fallback"));
  ProjectMgr->ViewButtonClick(nullptr);
  EXPECT_EQ(ProjectMgr->MessageTabEdit->Lines()->Strings(0), "fallback:");
  EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(ProjectManagerTest, AHandlerWithoutItsLabelShowsTheWholeModuleAndNotFound) {
  // The only label line carries a trailing comment; the expected text shows it is not taken as the
  // handler's label.
  Open(MakeProject("P", "[Main Modules]\r\nMainPROC=Proc.asm\r\n",
                   {{"Proc.asm", ";Table\r\nT\r\n  dd 1, WM_X, Nowhere\r\n;EndTable\r\nNowhere: ; comment\r\n"}}));
  ProjectMgr->MessageTreeView->SetSelected(FindNode(ProjectMgr->MessageTreeView, "Nowhere"));
  ProjectMgr->ViewButtonClick(nullptr);
  // When no label matches, the whole module is shown with "Not Found!" added as a last line.
  EXPECT_EQ(ProjectMgr->MessageTabEdit->Lines()->Text(),
            ";Table\r\nT\r\n  dd 1, WM_X, Nowhere\r\n;EndTable\r\nNowhere: ; comment\r\nNot Found!\r\n");
}

TEST_F(ProjectManagerTest, CommandsOnFilesThatAreGoneNameTheFile) {
  const std::string folder = Program("Projects/Gone/");
  Open(MakeProject("Gone", "[Main Modules]\r\nMainDATA=$MainData.asm\r\nRC=$Demo.rc\r\nMainPROC=$Proc.asm\r\n",
                   {{"MainData.asm", ".data\r\n"}, {"Demo.rc", kResourceScript}, {"Proc.asm", kMainProc}}));
  // Both selections are made while the files still exist, so each command still has a target once
  // the folder is gone.
  ProjectMgr->ResourceTreeView->SetSelected(FindNode(ProjectMgr->ResourceTreeView, "IDM_MAIN MENU"));
  ProjectMgr->MessageTreeView->SetSelected(FindNode(ProjectMgr->MessageTreeView, "WM_CREATE"));
  std::filesystem::remove_all(folder);

  struct Case {
    const char* name;
    // A pointer to member lets one loop run each button handler on the same manager.
    void (TProjectMgr::*command)(TObject*);
    std::string message;
  } cases[] = {
      {"Save", &TProjectMgr::Button8Click, "Cannot create file " + folder + "MainData.asm"},
      {"View", &TProjectMgr::Button5Click, "Cannot open file " + folder + "Demo.rc"},
      {"View Handler", &TProjectMgr::ViewButtonClick, "Cannot open file " + folder + "Proc.asm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (ProjectMgr->*c.command)(nullptr);
      // Reaching this line means the command returned without the expected error.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      // Save reports "Cannot create file" and both views report "Cannot open file", each with the
      // module's full path.
      EXPECT_EQ(e.Message, c.message);
    }
  }
}

TEST_F(ProjectManagerTest, GlobalDataSavesBackTheBytesItWasLoadedFrom) {
  // The data mixes a lone "\n", a "\r\n", a byte 0xE9 and no final line break; saving must write
  // back exactly these bytes.
  const std::string data = "\t.data\nname db 'caf\xe9', 0\r\nlast dd 0";
  Open(DataProject("Bytes", data));
  EXPECT_EQ(GlobalData(), data);
  // Loading does not mark the editor as modified.
  EXPECT_FALSE(ProjectMgr->GlobalDataModified());
  ProjectMgr->Button8Click(nullptr);
  EXPECT_EQ(DataOf("Bytes"), data);
  // Nothing was edited, so a refresh asks nothing.
  ProjectMgr->RefreshProject();
  EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(ProjectManagerTest, OpeningAnotherProjectWhileTheManagerIsShownShowsThatProjectsData) {
  Open(DataProject("First", ".data\r\nfirst dd 1\r\n"));
  ASSERT_TRUE(ProjectMgr->Visible());
  Open(DataProject("Second", ".data\r\nsecond dd 2\r\n"));
  // The second open replaces the data shown while the manager stays visible, and the later Save
  // writes only to the second project's file.
  EXPECT_EQ(GlobalData(), ".data\r\nsecond dd 2\r\n");
  InsertData("more", "DD", "3");
  ProjectMgr->Button8Click(nullptr);
  EXPECT_EQ(DataOf("Second"), ".data\r\nsecond dd 2\r\nmore DD 3\r\n");
  EXPECT_EQ(DataOf("First"), ".data\r\nfirst dd 1\r\n");
}

// A project file from elsewhere can name any file as its global data; the one here lies beside
// the project folder, inside the test's own.
TEST_F(ProjectManagerTest, SaveAsksBeforeItWritesGlobalDataOutsideTheProjectFolder) {
  const std::string victim = "; not the project's\r\n";
  Folder().Put("Projects/victim/data.txt", victim);
  Open(MakeProject("Far", "[Main Modules]\r\nMainDATA=../victim/data.txt\r\n"));
  EXPECT_EQ(GlobalData(), victim);
  InsertData("x", "DW", "1");
  // The question names the file as the project folder joined with the stored name, "../" included,
  // not a tidied path.
  const std::string question =
      Program("Projects/Far/") + "../victim/data.txt is outside the project folder. Write to it?";

  // Answering No aborts the save with EAbort, leaves the file as it was, and keeps the edits
  // marked as modified.
  m_boxes.Answer(IDNO);
  EXPECT_THROW(ProjectMgr->Button8Click(nullptr), EAbort);
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_EQ(m_boxes.Last().Text, question);
  EXPECT_EQ(MessageBoxRecorder::Buttons(m_boxes.Last()), MB_YESNO);
  EXPECT_EQ(Folder().Get("Projects/victim/data.txt"), victim);
  EXPECT_TRUE(ProjectMgr->GlobalDataModified());

  m_boxes.Answer(IDYES);
  ProjectMgr->Button8Click(nullptr);
  EXPECT_EQ(m_boxes.Count(), 2);
  EXPECT_EQ(m_boxes.Last().Text, question);
  EXPECT_EQ(Folder().Get("Projects/victim/data.txt"), victim + "x DW 1\r\n");
  InsertData("y", "DW", "2");
  // No box appears here because the earlier Yes still holds for this project and the file it was
  // loaded from.
  ProjectMgr->Button8Click(nullptr);  // agreed once for the file it was loaded from
  EXPECT_EQ(m_boxes.Count(), 2);

  // The agreement was for the first project: another one that names the same file outside its
  // folder is asked about again.
  Open(MakeProject("Beside", "[Main Modules]\r\nMainDATA=../victim/data.txt\r\n"));
  InsertData("w", "DW", "4");
  m_boxes.Answer(IDNO);
  EXPECT_THROW(ProjectMgr->Button8Click(nullptr), EAbort);
  ASSERT_EQ(m_boxes.Count(), 3);
  EXPECT_EQ(m_boxes.Last().Text,
            Program("Projects/Beside/") + "../victim/data.txt is outside the project folder. Write to it?");
  EXPECT_EQ(Folder().Get("Projects/victim/data.txt"), victim + "x DW 1\r\ny DW 2\r\n");
  // Clearing the modified flag keeps the next Open from asking to save these edits first.
  ProjectMgr->GlobalDataEdit->SetModified(false);

  // A module of the project's own folder is saved without a question.
  Open(DataProject("Near", ".data\r\n"));
  InsertData("z", "DW", "3");
  // A file inside the project folder is written with no question, so the box count stays at three.
  ProjectMgr->Button8Click(nullptr);
  EXPECT_EQ(m_boxes.Count(), 3);
  EXPECT_EQ(DataOf("Near"), ".data\r\nz DW 3\r\n");
}

// A project folder from someone else can hold a link that leads out of it: a save through the
// link asks first, as for any file outside the folder.
TEST_F(ProjectManagerTest, SaveAsksBeforeItWritesGlobalDataThroughALinkOutOfTheProjectFolder) {
  namespace fs = std::filesystem;
  const std::string outside = "; not the project's\r\n";
  struct Case {
    const char* name;
    const char* stored;
    const char* link;  // in the project folder, to the folder "outside" beside the projects
    const char* target;
  } cases[] = {
      {"a folder link", "inc/MainData.asm", "inc", "../../outside"},
      {"the module itself", "MainData.asm", "MainData.asm", "../../outside/MainData.asm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder().Put("outside/MainData.asm", outside);
    // The '$' gives an absolute stored path that is textually inside the project folder; only the
    // link makes it lead out.
    const std::string ini = MakeProject(c.name, std::string("[Main Modules]\r\nMainDATA=$") + c.stored + "\r\n");
    // The link is made after MakeProject, which writes no module file, so the link's name is free;
    // its relative target climbs out of Projects/<name> to the program folder.
    fs::create_symlink(c.target, Program("Projects/" + std::string(c.name) + "/" + c.link));
    Open(ini);
    EXPECT_EQ(GlobalData(), outside);
    InsertData("x", "DW", "1");
    m_boxes.Clear();
    m_boxes.Answer(IDNO);
    EXPECT_THROW(ProjectMgr->Button8Click(nullptr), EAbort);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Text, Program("Projects/" + std::string(c.name) + "/") + c.stored +
                                       " is outside the project folder. Write to it?");
    EXPECT_EQ(Folder().Get("outside/MainData.asm"), outside);
    // The modified flag is cleared so the next case's Open does not first ask to save these edits.
    ProjectMgr->GlobalDataEdit->SetModified(false);
  }
}

TEST_F(ProjectManagerTest, SaveAsksBeforeItWritesOverGlobalDataChangedOnDisk) {
  Open(DataProject("Stale", ".data\r\n"));
  const char* newer = ".data\r\nmine DD 1\r\n";
  // The file is rewritten after it was loaded, so its contents no longer match what was read.
  Folder().Put("Projects/Stale/MainData.asm", newer);
  InsertData("x", "DW", "1");
  m_boxes.Answer(IDNO);
  EXPECT_THROW(ProjectMgr->Button8Click(nullptr), EAbort);
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_EQ(m_boxes.Last().Text, Program("Projects/Stale/") +
                                     "MainData.asm changed on disk since it was loaded; "
                                     "overwrite it with the Global Data text?");
  EXPECT_EQ(MessageBoxRecorder::Buttons(m_boxes.Last()), MB_YESNO);
  EXPECT_EQ(DataOf("Stale"), newer);
  // A declined overwrite keeps the edits and the modified flag.
  EXPECT_TRUE(ProjectMgr->GlobalDataModified());

  // Refreshing offers the edits for saving; declining to overwrite keeps them, unsaved.
  m_boxes.Answer(IDYES);
  m_boxes.Answer(IDNO);
  // The refresh asks first to save (Yes), then whether to overwrite the changed file (No). That
  // makes three boxes in all, with the file untouched and the edits still shown.
  ProjectMgr->RefreshProject();
  EXPECT_EQ(m_boxes.Count(), 3);
  EXPECT_EQ(DataOf("Stale"), newer);
  EXPECT_EQ(GlobalData(), ".data\r\nx DW 1\r\n");

  m_boxes.Answer(IDYES);
  ProjectMgr->Button8Click(nullptr);
  EXPECT_EQ(DataOf("Stale"), ".data\r\nx DW 1\r\n");
  // The file now holds what this editor saved, so a second save asks nothing and the count stays
  // at four.
  ProjectMgr->Button8Click(nullptr);  // its own save is nothing newer
  EXPECT_EQ(m_boxes.Count(), 4);
}

TEST_F(ProjectManagerTest, UnsavedGlobalDataIsOfferedForSavingBeforeItIsReloaded) {
  enum class Action { Refresh, Reshow, ModulesAdd, OpenOther, CloseProject, Exit };
  struct Case {
    const char* name;
    Action action;
    int answer;
    int buttons;
    const char* fileAfter;  // the first project's MainData.asm
    const char* shownAfter;
  };
  const char* original = ".data\r\n";
  const char* edited = ".data\r\nx DW 1\r\n";
  const char* other = ".data\r\nother dd 0\r\n";
  // Yes always writes the edits and Cancel never does. After No, a refresh or reshow reloads the
  // original, while closing or exiting leaves the edited text in the editor. Opening another
  // project shows that project's data unless Cancel keeps the first one.
  const Case cases[] = {
      {"refresh, yes", Action::Refresh, IDYES, MB_YESNOCANCEL, edited, edited},
      {"refresh, no", Action::Refresh, IDNO, MB_YESNOCANCEL, original, original},
      {"refresh, cancel keeps the edits", Action::Refresh, IDCANCEL, MB_YESNOCANCEL, original, edited},
      {"showing again, cancel", Action::Reshow, IDCANCEL, MB_YESNOCANCEL, original, edited},
      {"showing again, no", Action::Reshow, IDNO, MB_YESNOCANCEL, original, original},
      {"modules add, yes", Action::ModulesAdd, IDYES, MB_YESNOCANCEL, edited, edited},
      {"another project, yes", Action::OpenOther, IDYES, MB_YESNOCANCEL, edited, other},
      {"another project, no", Action::OpenOther, IDNO, MB_YESNOCANCEL, original, other},
      {"another project, cancel keeps this one", Action::OpenOther, IDCANCEL, MB_YESNOCANCEL, original, edited},
      {"close project, yes", Action::CloseProject, IDYES, MB_YESNOCANCEL, edited, edited},
      {"close project, no", Action::CloseProject, IDNO, MB_YESNOCANCEL, original, edited},
      {"close project, cancel keeps it open", Action::CloseProject, IDCANCEL, MB_YESNOCANCEL, original, edited},
      {"exit, yes", Action::Exit, IDYES, MB_YESNOCANCEL, edited, edited},
      {"exit, no", Action::Exit, IDNO, MB_YESNOCANCEL, original, edited},
      {"exit, cancel keeps the program", Action::Exit, IDCANCEL, MB_YESNOCANCEL, original, edited},
  };
  // ModulesAdd needs a real file to choose; the other project is made once and reused by every
  // case.
  Folder().Put("src/extra.asm", "");
  std::string otherProject = DataProject("Other", other);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites the Edited project so it starts from the original data.
    std::string ini = DataProject("Edited", original);
    Open(ini);
    InsertData("x", "DW", "1");
    EXPECT_TRUE(ProjectMgr->GlobalDataModified());
    m_boxes.Clear();
    // The queued answer is used by the one save prompt the action is expected to raise.
    m_boxes.Answer(c.answer);
    switch (c.action) {
      case Action::Refresh: ProjectMgr->ModPopup_Refresh_IDM->Click(); break;
      case Action::Reshow:
        ProjectMgr->Hide();
        ProjectMgr->Show();
        break;
      case Action::ModulesAdd:
        m_files.Choose(Program("src/extra.asm"));
        ProjectMgr->AddButtonClick(nullptr);
        break;
      case Action::OpenOther:
        // Cancel aborts the open with EAbort and leaves the current project in place.
        if (c.answer == IDCANCEL)
          EXPECT_THROW(Open(otherProject), EAbort);
        else
          Open(otherProject);
        break;
      case Action::CloseProject:
        if (c.answer == IDCANCEL) {
          EXPECT_THROW(Form1->File_CloseProject_IDMClick(nullptr), EAbort);
          EXPECT_TRUE(ProjectMgr->Visible());
          EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 1);
        } else {
          Form1->File_CloseProject_IDMClick(nullptr);
          EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 0);
        }
        break;
      case Action::Exit:
        if (c.answer == IDCANCEL) {
          // Exit through the menu with Cancel must leave the application running.
          Form1->File_Exit->Click();
          EXPECT_FALSE(Application->Terminated());
        } else {
          // After Yes or No the main window agrees to close.
          EXPECT_TRUE(Form1->CloseQuery());
        }
        break;
    }
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Text, "Save changes to " + Program("Projects/Edited/") + "MainData.asm ?");
    EXPECT_EQ(m_boxes.Last().Caption, "Confirmation");
    EXPECT_EQ(MessageBoxRecorder::Buttons(m_boxes.Last()), c.buttons);
    EXPECT_EQ(DataOf("Edited"), c.fileAfter);
    EXPECT_EQ(GlobalData(), c.shownAfter);
    // Only Cancel leaves the edits marked as modified.
    EXPECT_EQ(ProjectMgr->GlobalDataModified(), c.answer == IDCANCEL);
    // The flag is reset and the manager hidden, so the next case's Open and prompts start clean.
    ProjectMgr->GlobalDataEdit->SetModified(false);
    ProjectMgr->Hide();
  }
}

TEST_F(ProjectManagerTest, ModulesAddStoresTheModuleInTheSectionOfItsExtension) {
  std::string ini = DataProject("Mods", ".data\r\n");
  Open(ini);
  struct Case {
    const char* name;
    const char* file;     // in the program folder
    const char* stored;   // "" stands for the full path
    const char* section;  // which then holds this module alone
    const char* group;
  } cases[] = {
      {"assembler source outside the project", "src/util.ASM", "", "ASM Modules", "Source Files (*.asm)"},
      {"header, any case", "src/defs.Inc", "", "INC Modules", "Header Files (*.inc)"},
      {"resource script in the project folder", "Projects/Mods/app.rc", "app.rc", "RC Modules",
       "Resource Files (*.rc)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder().Put(c.file, "");
    m_files.Choose(Program(c.file));
    ProjectMgr->AddButtonClick(nullptr);
    // Each add opens the file dialog with an empty file name.
    EXPECT_EQ(m_files.Requests().back().FileName, "");
    // A file outside the project folder is stored by its full path, and one inside by its name
    // relative to that folder.
    const std::string stored = *c.stored ? c.stored : Program(c.file);
    // The section is read back from the file on disk; each holds exactly one key because
    // DataProject writes no module sections.
    TIniFile project(ini);
    TStringList keys;
    project.ReadSection(c.section, &keys);
    ASSERT_EQ(keys.Count(), 1);
    EXPECT_EQ(keys[0], stored);
    // The tree node's text is the stored name, its group follows the extension, and its data is
    // always the full path.
    TTreeNode* node = FindNode(ProjectMgr->ModuleTreeView, stored);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Parent()->Text(), c.group);
    EXPECT_EQ(node->Data(), Program(c.file));
  }
  EXPECT_EQ(Form1->ProjectInfo.RcModules->Count(), 1);
  // The Modules Add dialog offers four filters, with patterns written in upper case.
  EXPECT_EQ(m_files.Requests().back().Filter,
            "Asm source files (*.asm)|*.ASM|Header files (*.inc)|*.INC|Project files (*.ini)|*.INI|Resource files "
            "(*.rc)|*.RC");
}

// Each tab follows the window's size: its trees and texts take the room, its buttons keep to the
// right edge; a module wider than the tree scrolls the tree sideways instead of being cut off.
TEST_F(ProjectManagerTest, TheTabsFollowTheWindowsSizeAndAWideModuleScrollsTheTreeSideways) {
  // A 150-letter module name is far wider than the tree, so a sideways scroll bar must appear.
  const std::string wide = Program("Projects/Wide/") + std::string(150, 'w') + ".asm";
  Open(MakeProject("Wide", "[Main Modules]\r\nMainDATA=MainData.asm\r\n[ASM Modules]\r\n" + wide + "=\r\n",
                   {{"MainData.asm", ".data\r\n"}}));
  TProjectMgr& manager = *ProjectMgr;
  struct Case {
    const char* name;
    TTabSheet* tab;
    TControl* upper;
    TControl* lower;  // nullptr: the upper view has the whole height
    TControl* button;
    TControl* frame;
  } cases[] = {
      {"Modules", manager.ModuleTab, manager.ModuleTreeView, nullptr, manager.AddButton, manager.Bevel3},
      {"Global Data", manager.DataTab, manager.GlobalDataEdit, nullptr, manager.Button8, manager.Bevel4},
      {"Resources", manager.ResourceTab, manager.ResourceTreeView, manager.ResourceEdit, manager.Button6,
       manager.Bevel2},
      {"Message Dispatcher", manager.MessageTab, manager.MessageTreeView, manager.MessageTabEdit, manager.ViewButton,
       manager.Bevel1},
  };
  // Each tab is activated and events are processed, so its layout is applied before the four
  // rectangles are taken; with no lower view, the upper view is taken twice.
  auto boundsOn = [&](const Case& c) {
    manager.PageControl1->SetActivePage(c.tab);
    UserInput::ProcessEvents();
    std::vector<TRect> bounds;
    for (TControl* control : {c.upper, c.lower != nullptr ? c.lower : c.upper, c.button, c.frame}) {
      bounds.push_back(control->BoundsRect());
    }
    return bounds;
  };
  std::vector<std::vector<TRect>> before;
  for (const Case& c : cases) before.push_back(boundsOn(c));

  // The window grows by 100 in width and 60 in height.
  manager.SetBounds(manager.Left(), manager.Top(), manager.Width() + 100, manager.Height() + 60);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::vector<TRect> after = boundsOn(c);
    const std::vector<TRect>& was = before[i];
    EXPECT_EQ(after[0].Left, was[0].Left);
    EXPECT_EQ(after[0].Top, was[0].Top);
    EXPECT_EQ(after[0].Width(), was[0].Width() + 100);
    // With a lower view the extra 60 is split, so the upper view grows by 30 while the lower one's
    // bottom moves by the full 60.
    EXPECT_EQ(after[0].Height(), was[0].Height() + (c.lower != nullptr ? 30 : 60));
    EXPECT_EQ(after[1].Width(), was[1].Width() + 100);
    EXPECT_EQ(after[1].Bottom, was[1].Bottom + 60);
    // The button keeps its size and top but moves 100 right with the right edge, and the frame
    // does the same while growing 60 taller.
    EXPECT_EQ(after[2].Left, was[2].Left + 100);
    EXPECT_EQ(after[2].Top, was[2].Top);
    EXPECT_EQ(after[2].Width(), was[2].Width());
    EXPECT_EQ(after[3].Left, was[3].Left + 100);
    EXPECT_EQ(after[3].Height(), was[3].Height() + 60);
  }

  manager.PageControl1->SetActivePage(manager.ModuleTab);
  // Expanding the tree makes the wide module row visible, so the scroll bar has width to cover.
  manager.ModuleTreeView->FullExpand();
  UserInput::ProcessEvents();
  QScrollBar* sideways = manager.ModuleTreeView->TreeWidget()->horizontalScrollBar();
  EXPECT_TRUE(sideways->isVisible());
  EXPECT_GT(sideways->maximum(), 0);
}

TEST_F(ProjectManagerTest, EditOpensTheSelectedModuleAndNothingForAGroupNode) {
  std::string ini = DataProject("Edit", ".data\r\n");
  Open(ini);
  int before = Form2->EditorPageControl->PageCount();
  ProjectMgr->ModuleTreeView->SetSelected(FindNode(ProjectMgr->ModuleTreeView, "Source Files (*.asm)"));
  // A group node carries no file, so Edit opens no page.
  ProjectMgr->EditButtonClick(nullptr);
  EXPECT_EQ(Form2->EditorPageControl->PageCount(), before);
  ProjectMgr->ModuleTreeView->SetSelected(FindNode(ProjectMgr->ModuleTreeView, "Project.ini"));
  // The menu item Edit1 does what the Edit button does: Project.ini opens on a new page whose hint
  // is its path.
  ProjectMgr->Edit1->Click();
  ASSERT_EQ(Form2->EditorPageControl->PageCount(), before + 1);
  EXPECT_EQ(Form2->EditorAt(before)->Hint(), ini);
}

TEST_F(ProjectManagerTest, ModulesAddToAProjectFileThatCannotBeWrittenChangesNothing) {
  Open(DataProject("Gone", ".data\r\n"));
  // With the project folder removed, the project file cannot be written.
  std::filesystem::remove_all(Program("Projects/Gone"));
  Folder().Put("src/util.asm", "");
  m_files.Choose(Program("src/util.asm"));
  // The add throws before the record's list or the tree change, so both still lack the module
  // afterwards.
  EXPECT_THROW(ProjectMgr->AddButtonClick(nullptr), Exception);
  EXPECT_EQ(Form1->ProjectInfo.AsmModules->Count(), 0);
  EXPECT_EQ(FindNode(ProjectMgr->ModuleTreeView, Program("src/util.asm")), nullptr);
}

TEST_F(ProjectManagerTest, ClosingHidesTheManagerAndEndsTheProjectUnlessAPageStaysOpen) {
  Open(DataProject("Close", ".data\r\n"));
  // A cancelled save prompt ends the close silently at that page.
  EXPECT_THROW(CloseProject(*Form1, *ProjectMgr, [] { throw EAbort("cancelled"); }), EAbort);
  EXPECT_FALSE(ProjectMgr->Visible());
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 1);

  int closes = 0;
  ProjectMgr->Show();
  // When the callback returns, it runs once and the project is marked closed.
  CloseProject(*Form1, *ProjectMgr, [&closes] { ++closes; });
  EXPECT_FALSE(ProjectMgr->Visible());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 0);
  // The record still describes the closed project.
  EXPECT_EQ(Form1->ProjectInfo.MainDataFile, "MainData.asm");
}

TEST_F(ProjectManagerTest, NewProjectShowsTheWizardAndLeavesTheProjectClosed) {
  // Showing the wizard is all this command does; no project becomes open.
  NewProjectCommand();
  EXPECT_TRUE(AsmWiz->Visible());
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 0);
}

TEST_F(ProjectManagerTest, OpenProjectCommandOffersProjectFilesOfTheProjectsFolder) {
  std::string ini = DataProject("Chosen", ".data\r\n");
  m_files.Choose(ini);
  // The dialog offers only files named project.ini and starts in the projects folder; the chosen
  // file is then opened.
  OpenProjectCommand(*Form1, *Form1->FileOpenDlg);
  ASSERT_EQ(m_files.Requests().size(), 1u);
  EXPECT_EQ(m_files.Requests()[0].Filter, "Project files (project.ini)|project.ini");
  EXPECT_EQ(m_files.Requests()[0].InitialDir, Form1->DirInfo.ProjectsDir);
  EXPECT_EQ(Form1->ProjectInfo.ProjectFile, ini);
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 1);
}

TEST_F(ProjectManagerTest, TheDataTypesComeFromTheInstallFolderAndInsertAppendsOneLine) {
  std::filesystem::create_directories(Program("Templates"));
  std::filesystem::copy_file(SHIPPED_DATATYPES_INI, Program("Templates/datatypes.ini"));
  Open(DataProject("Types", ".data\r\n"));
  AddDataForm->Show();
  TStrings& types = *AddDataForm->DataTypeCombo->Items();
  // The type list comes from the shipped datatypes.ini copied into the program's Templates folder.
  ASSERT_GE(types.Count(), 4);
  EXPECT_EQ(types[0], "DB");
  EXPECT_EQ(types[2], "DD");

  InsertData("hWnd", "DD", "0");
  // After Insert the name and data fields are cleared but the type is kept for the next line.
  EXPECT_EQ(AddDataForm->DataNameEdit->Text(), "");
  EXPECT_EQ(AddDataForm->DataEdit->Text(), "");
  EXPECT_EQ(AddDataForm->DataTypeCombo->Text(), "DD");
  InsertData("", "", "");
  // Inserting with every field empty still appends a line of two spaces, because the three parts
  // are always joined by single spaces.
  EXPECT_EQ(GlobalData(), ".data\r\nhWnd DD 0\r\n  \r\n");
  // Not saved until Save.
  EXPECT_EQ(DataOf("Types"), ".data\r\n");
}

}  // namespace
