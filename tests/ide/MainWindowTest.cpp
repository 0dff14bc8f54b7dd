// The main window's commands: the View commands, closing with modified editor pages, the About
// box and the New Items dialog.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>

#include "CodeInsertBlock.h"
#include "support/windows/IdeTest.h"
#include "NewItems.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/RichEditWidget.h"
#include "ui/TClipboard.h"
#include "ui/TFindDialog.h"

namespace {

// Fixture for the main window's commands: each test starts the shipped IDE, so Form1, the first
// editor window Form2 and the code window Form3 already exist. The helpers open and activate
// further editor windows.
class MainWindowTest : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    // Runs after the base SetUp so the IDE starts in the test's own folder with the shipped
    // settings.
    StartShippedIde();
  }

  // Relies on a new window being last in Screen's form list; if that form is not a TForm2, the
  // dynamic_cast yields null, which WorkIn's assertion catches.
  static TForm2* NewEditorWindow() {
    Form1->View_NewEditorWindow->Click();
    return dynamic_cast<TForm2*>(Screen->Forms(Screen->FormCount() - 1));
  }
  // The user clicks into the window, which becomes the active one.
  static void WorkIn(TForm2* window) {
    ASSERT_NE(window, nullptr);
    window->BringToFront();
    // BringToFront alone does not wait for activation, so events are pumped until the application
    // reports this window's widget as active; the ASSERT stops the helper if that never happens.
    ASSERT_TRUE(UserInput::RunUntil([&] { return QApplication::activeWindow() == window->Widget(); }));
  }
  // Types through the window's active page widget, so the page ends up modified, which is what
  // makes Save enabled in the tests below.
  static void TypeInto(TForm2* window, const AnsiString& text) {
    UserInput::TypeText(window->ActiveEditor()->Editor(), text);
  }
  // The five items that need a page in the window worked in. The item's name goes into the failure
  // message so a failing item can be identified.
  static void ExpectPageItems(bool enabled) {
    for (TMenuItem* item :
         {Form1->File_SaveAs, Form1->File_Close, Form1->File_CloseAll, Form1->File_Print, Form1->Edit_SelectAll})
      EXPECT_EQ(item->Enabled(), enabled) << item->Name();
  }
};

}  // namespace

// The pane starts visible and checked, and each click hides or shows the pane and its splitter
// together with the check mark.
TEST_F(MainWindowTest, TheMessagePaneCanBeResizedFromTheStartAndItsCheckMarkFollowsIt) {
  EXPECT_TRUE(Form2->MessageEdit->Visible());
  EXPECT_TRUE(Form2->SplitPanel->Visible());
  EXPECT_TRUE(Form1->View_MessageWindow->Checked());
  Form1->View_MessageWindow->Click();
  EXPECT_FALSE(Form2->MessageEdit->Visible());
  EXPECT_FALSE(Form2->SplitPanel->Visible());
  EXPECT_FALSE(Form1->View_MessageWindow->Checked());
  Form1->View_MessageWindow->Click();
  EXPECT_TRUE(Form2->MessageEdit->Visible());
  EXPECT_TRUE(Form2->SplitPanel->Visible());
  EXPECT_TRUE(Form1->View_MessageWindow->Checked());
}

TEST_F(MainWindowTest, EditorAndCodeWindowsToggleWithTheirCheckMarks) {
  struct Case {
    const char* name;
    TMenuItem* item;
    TForm* window;
  };
  // Each case clicks twice and ends in the start state, so the second case begins with both
  // windows visible again.
  const Case cases[] = {{"editor window", Form1->View_EditorWindow, Form2},
                        {"code insertables", Form1->View_CodeInsertables, Form3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.item->Click();
    EXPECT_FALSE(c.item->Checked());
    EXPECT_FALSE(c.window->Visible());
    c.item->Click();
    EXPECT_TRUE(c.item->Checked());
    EXPECT_TRUE(c.window->Visible());
  }
}

TEST_F(MainWindowTest, TheEditorWindowsCheckMarkFollowsItAndAPageCommandShowsIt) {
  Folder().Put("a.asm", "nop\r\n");
  // Queued answers for file dialogs; the Open case's lambda captures it by reference, so it is
  // declared before the case table.
  FileDialogAnswers dialogs;
  struct Case {
    const char* name;
    std::function<void()> command;
    AnsiString page;  // the one page the window then shows
  };
  const Case cases[] = {
      {"New Unit", [] { Form1->File_NewUnit->Click(); }, "Unit1"},
      {"Open",
       [&] {
         dialogs.Choose(Program("a.asm"));
         Form1->File_Open->Click();
       },
       Program("a.asm")},
      {"View > Editor Window", [] { Form1->View_EditorWindow->Click(); }, "Unit1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a closed editor window, so the page count of 1 shows each command
    // leaves exactly one page, named as in the case.
    UserInput::CloseWindow(Form2);
    ASSERT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form1->View_EditorWindow->Checked());
    c.command();
    EXPECT_TRUE(Form2->Visible());
    EXPECT_TRUE(Form1->View_EditorWindow->Checked());
    EXPECT_EQ(Form2->EditorPageControl->PageCount(), 1);
    EXPECT_EQ(Form2->PageFileName(), c.page);
  }
}

TEST_F(MainWindowTest, NoWhistlesShrinksToTheMenuBarAndComesBack) {
  // Kept so the restore can be checked against both the live height and the saved copy.
  int clientHeight = Form1->ClientHeight();
  Form1->View_NoWhistles->Click();
  EXPECT_TRUE(Form1->View_NoWhistles->Checked());
  EXPECT_EQ(Form1->ClientHeight(), 0);
  EXPECT_FALSE(Form1->Panel1->Visible());
  EXPECT_FALSE(Form3->Visible());
  EXPECT_EQ(Form2->WindowState(), wsMaximized);
  // SavedClientHeight holds the pre-shrink height, which the second click restores.
  EXPECT_EQ(Form1->SavedClientHeight, clientHeight);

  Form1->View_NoWhistles->Click();
  EXPECT_FALSE(Form1->View_NoWhistles->Checked());
  EXPECT_EQ(Form1->ClientHeight(), clientHeight);
  EXPECT_TRUE(Form1->Panel1->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(Form2->WindowState(), wsNormal);
  // On restore the editor window sits directly under the main window, with no gap.
  EXPECT_EQ(Form2->Top(), Form1->Height());
}

TEST_F(MainWindowTest, NoWhistlesChosenDuringItsAnimationIsIgnored) {
  int nestedCalls = 0;
  // The second choice arrives while the first one pumps messages.
  QTimer::singleShot(0, [&] {
    ++nestedCalls;
    Form1->View_NoWhistles->Click();
  });
  Form1->View_NoWhistles->Click();
  // Exactly one nested call shows the timer fired during the click; the state matching a single
  // click shows the nested click neither toggled back nor re-entered.
  EXPECT_EQ(nestedCalls, 1);
  EXPECT_TRUE(Form1->View_NoWhistles->Checked());
  EXPECT_FALSE(Form1->Panel1->Visible());
  EXPECT_EQ(Form1->ClientHeight(), 0);
}

TEST_F(MainWindowTest, NewEditorWindowsArePlacedBelowTheMainWindow) {
  Form1->View_NewEditorWindow->Click();
  Form1->View_NewEditorWindow->Click();
  std::vector<TForm2*> editors;
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* editor = dynamic_cast<TForm2*>(Screen->Forms(i))) editors.push_back(editor);
  // The first window plus the two just opened; Form2 comes first since forms are listed in
  // creation order.
  ASSERT_EQ(editors.size(), 3u);
  EXPECT_EQ(editors[0], Form2);
  for (TForm2* editor : editors) {
    EXPECT_TRUE(editor->Visible());
    // New windows are placed 10 pixels lower than the restored first window in the No Whistles
    // test.
    EXPECT_EQ(editor->Top(), Form1->Height() + 10);
  }
}

TEST_F(MainWindowTest, TheMainWindowsCommandsActOnTheEditorWindowLastWorkedIn) {
  // Before any other window is worked in, the first editor window is the target of the main
  // window's commands.
  ASSERT_EQ(WorkingEditorWindow(), Form2);
  TForm2* further = NewEditorWindow();
  WorkIn(further);
  TypeInto(further, "mov eax, 1");
  // The items show the page worked in.
  EXPECT_TRUE(Form1->File_Save->Enabled());
  EXPECT_TRUE(Form1->File_SaveAll->Enabled());

  // Paste and ReplaceSelection both land at the caret of the further window's page, after the
  // typed text, while Form2's page stays empty.
  Clipboard()->SetAsText(";pasted");
  Form1->Edit_Paste->Click();
  WorkingEditorTarget().ReplaceSelection(";inserted");
  EXPECT_EQ(further->ActiveEditor()->Lines()->Text(), "mov eax, 1;pasted;inserted\r\n");
  EXPECT_EQ(Form2->ActiveEditor()->Lines()->Count(), 0);
  Form1->Search_Find->Click();
  // Find opens only the further window's own dialog; it is hidden again so it does not stay over
  // the window for the steps below.
  EXPECT_TRUE(further->FindDlg->Form()->Visible());
  EXPECT_FALSE(Form2->FindDlg->Form()->Visible());
  further->FindDlg->Form()->Hide();

  // The one page is modified, so closing it asks once; No closes it without saving.
  m_boxes.Answer(IDNO);
  Form1->File_Close->Click();
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_EQ(further->EditorPageControl->PageCount(), 0);
  EXPECT_EQ(Form2->EditorPageControl->PageCount(), 1);
  // Form2 still has a page, yet the items go off, because they follow the window worked in, which
  // now has none.
  ExpectPageItems(false);
  // New Unit goes to the window worked in, so only the further window gains a page.
  Form1->File_NewUnit->Click();
  EXPECT_EQ(further->EditorPageControl->PageCount(), 1);
  EXPECT_EQ(Form2->EditorPageControl->PageCount(), 1);
  ExpectPageItems(true);

  // Back in the first window, the items show its page again.
  TypeInto(further, "x");
  WorkIn(Form2);
  // Form2's page is unmodified, so Save is off there while Close stays on; back in the further
  // window, its typed page turns Save on again.
  EXPECT_FALSE(Form1->File_Save->Enabled());
  EXPECT_TRUE(Form1->File_Close->Enabled());
  WorkIn(further);
  EXPECT_TRUE(Form1->File_Save->Enabled());
}

TEST_F(MainWindowTest, ClosingTheWindowWorkedInGivesTheCommandsBackToTheFirst) {
  // Closing a further window closes its pages, not the first window's, and leaves the items on.
  TForm2* further = NewEditorWindow();
  WorkIn(further);
  // The working window falls back to Form2, whose page keeps the items on.
  UserInput::CloseWindow(further);
  EXPECT_FALSE(further->Visible());
  EXPECT_EQ(WorkingEditorWindow(), Form2);
  ExpectPageItems(true);
  EXPECT_EQ(Form2->EditorPageControl->PageCount(), 1);

  // Without a page in the first window, a further window's page switches them on only while it
  // is the one worked in; its popup follows its own pages.
  Form2->CloseAllPages();
  ExpectPageItems(false);
  further = NewEditorWindow();
  WorkIn(further);
  ExpectPageItems(true);
  // The popup handler is called directly, since it is where the popup's items get their enabled
  // state.
  further->PopupMenuPopup(further->PopupMenu);
  EXPECT_TRUE(further->PopupMenu_ClosePage->Enabled());
  further->CloseAllPages();
  further->PopupMenuPopup(further->PopupMenu);
  EXPECT_FALSE(further->PopupMenu_ClosePage->Enabled());
  EXPECT_TRUE(further->PopupMenu_New->Enabled());
  further->NewPage();
  // The further window's fresh page goes with it, and Form2 has none, so the items end up off.
  UserInput::CloseWindow(further);
  ExpectPageItems(false);
}

// The user closes the window worked in, answering Yes for its modified page: the commands, the
// items and the keyboard go to the window worked in before it, even when the window system
// reports the closed window active once more as the question's box goes.
TEST_F(MainWindowTest, ClosingTheWindowWorkedInHandsItsPlaceToTheOneWorkedInBefore) {
  Folder().Put("a.asm", "nop\r\n");
  TForm2* before = NewEditorWindow();
  TForm2* closing = NewEditorWindow();
  WorkIn(before);
  WorkIn(closing);
  // The opened file is modified by typing, and the Yes answer below saves it, as the final check
  // on the file's bytes shows.
  closing->OpenEditorFile(Program("a.asm"));
  TypeInto(closing, "x");
  struct Case {
    const char* name;
    TForm2* window;
    TForm2* next;
    bool asks;  // whether the window holds a modified page
  };
  // Order matters: the second case closes the window that the first case handed control to,
  // leaving Form2 as the next.
  const Case cases[] = {{"a window worked in before", closing, before, true},
                        {"the first window", before, Form2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The further window without a modified page must ask nothing, so the count is checked after
    // clearing the boxes.
    m_boxes.Clear();
    if (c.asks) m_boxes.Answer(IDYES);
    UserInput::CloseWindow(c.window);
    EXPECT_EQ(m_boxes.Count(), c.asks ? 1 : 0);
    // Sends a synthetic activation to the window just closed, as the window system can do once the
    // question's box goes; the working window must still be c.next.
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(c.window->Widget(), &activated);
    EXPECT_EQ(WorkingEditorWindow(), c.next);
    ExpectPageItems(true);
    TRichEdit* page = c.next->ActiveEditor();
    ASSERT_NE(page, nullptr);
    // The keyboard focus has to reach the next window's active page widget, not just the window.
    EXPECT_TRUE(UserInput::RunUntil([&] { return QApplication::focusWidget() == page->Editor(); }));
  }
  // Typing inserted the "x" at the start of the opened file before Yes saved it.
  EXPECT_EQ(ReadBytes(Program("a.asm")), "xnop\r\n");
}

// A closed further window goes with all it held (its pages, its find dialog); what the user does
// next in the program reaches the windows that remain.
TEST_F(MainWindowTest, AClosedFurtherWindowIsFreed) {
  // Pending events are handled first so the counts taken next are not affected by work still
  // queued.
  UserInput::ProcessEvents();
  const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
  const int formsBefore = Screen->FormCount();
  TForm2* further = NewEditorWindow();
  WorkIn(further);
  further->NewPage();
  Form1->Search_Find->Click();
  ASSERT_TRUE(further->FindDlg->Form()->Visible());
  // The guarded pointer becomes null only when the widget is deleted, which tells a freed window
  // from a hidden one.
  QPointer<QWidget> window = further->Widget();
  UserInput::CloseWindow(further);
  EXPECT_TRUE(UserInput::RunUntil([&] { return window.isNull(); }));
  EXPECT_EQ(Screen->FormCount(), formsBefore);
  // An equal top-level count shows the further window's find dialog went with it.
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
  EXPECT_EQ(WorkingEditorWindow(), Form2);
  Form1->File_NewUnit->Click();
  WorkingEditorTarget().ReplaceSelection("nop");
  // The start page plus the new unit: the commands reach Form2 once the further window is gone.
  EXPECT_EQ(Form2->EditorPageControl->PageCount(), 2);
  EXPECT_EQ(Form2->ActiveEditor()->Text(), "nop");
  // The first window stays when it is closed.
  UserInput::CloseWindow(Form2);
  // Lets any queued deletion run before the count shows that Form2 was kept.
  UserInput::ProcessEvents();
  EXPECT_EQ(Screen->FormCount(), formsBefore);
}

// A project's modules open in the first window whichever window is worked in; CloseProject closes
// them wherever they are and every page of the first window, and leaves the rest of a further
// window alone, as File > Close All does.
TEST_F(MainWindowTest, ProjectModulesOpenInTheFirstWindowAndCloseProjectClosesThemWhereverTheyAre) {
  for (const char* module : {"proj/MainCode.asm", "proj/UserProc.asm", "proj/MainData.asm"})
    Folder().Put(module, "; module\r\n");
  // The project file names each main module by its full path under the test folder.
  Folder().Put("proj/project.ini", "[Main Modules]\r\nMainASM=" + Program("proj/MainCode.asm") +
                                       "\r\nMainDATA=" + Program("proj/MainData.asm") +
                                       "\r\nUserPROC=" + Program("proj/UserProc.asm") + "\r\n");
  // Each page's Hint serves as its identity: the file path for opened files, "Unit1" for a new
  // page.
  auto pagesOf = [](TForm2* window) {
    std::vector<AnsiString> pages;
    for (int i = 0; i < window->EditorPageControl->PageCount(); ++i) pages.push_back(window->EditorAt(i)->Hint());
    return pages;
  };
  TForm2* further = NewEditorWindow();
  WorkIn(further);
  TypeInto(further, "scratch");
  TRichEdit* scratch = further->ActiveEditor();

  Form1->OpenProject(Program("proj/project.ini"));
  // The project's pages open in Form2 even though the further window is the one worked in.
  // MainData has no page of its own here.
  EXPECT_EQ(pagesOf(Form2),
            (std::vector<AnsiString>{"Unit1", Program("proj/MainCode.asm"), Program("proj/UserProc.asm")}));
  EXPECT_EQ(pagesOf(further), std::vector<AnsiString>{"Unit1"});
  // The user opens a module in the further window too, then goes back to the scratch page.
  further->OpenEditorFile(Program("proj/UserProc.asm"));
  // Makes the scratch page active again, so the check below can tell whether Close Project moved
  // the selection.
  UserInput::SelectTab(further->EditorPageControl, 0);

  m_boxes.Clear();
  // No question is asked although the scratch page is modified, because Close Project leaves that
  // page alone.
  Form1->File_CloseProject_IDM->Click();
  EXPECT_EQ(m_boxes.Count(), 0);
  EXPECT_EQ(pagesOf(Form2), std::vector<AnsiString>{});
  // The further window's copy of a module is closed, and its scratch page stays active and
  // modified.
  EXPECT_EQ(pagesOf(further), std::vector<AnsiString>{"Unit1"});
  EXPECT_EQ(further->ActiveEditor(), scratch);
  EXPECT_TRUE(scratch->Modified());
  EXPECT_EQ(Form1->ProjectInfo.ProjectOpen, 0);

  // Close All is the first window's too, while the further window is the one worked in.
  Form2->NewPage();
  WorkIn(further);
  // Close All acts on Form2 even with the further window worked in, and asks nothing for the
  // further window's modified page.
  Form1->File_CloseAll->Click();
  EXPECT_EQ(m_boxes.Count(), 0);
  EXPECT_EQ(Form2->EditorPageControl->PageCount(), 0);
  EXPECT_EQ(pagesOf(further), std::vector<AnsiString>{"Unit1"});
  // Cleared so the modified scratch page raises no save question when the test ends.
  scratch->SetModified(false);
}

TEST_F(MainWindowTest, ASaveQuestionBringsItsWindowAndPageToTheFront) {
  struct Case {
    const char* name;
    bool hideFirst;  // the modified page lies in the first window, closed by View > Editor Window
  };
  // In this order: the second case's exit closes the first window's unmodified page.
  const Case cases[] = {{"the hidden first window", true}, {"a further window behind the first", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Form2 holds the modified page in the first case. In the second case, a new further window
    // holds it while Form2 is worked in.
    TForm2* asking = Form2;
    if (c.hideFirst) {
      TypeInto(Form2, "nop");
      Form1->View_EditorWindow->Click();
      ASSERT_FALSE(Form2->Visible());
      WorkIn(NewEditorWindow());
    } else {
      asking = NewEditorWindow();
      TypeInto(asking, "nop");
      WorkIn(Form2);
    }
    m_boxes.Clear();
    // Cancel stops the exit, so the window that asked must stay shown with its page.
    m_boxes.Answer(IDCANCEL);
    Form1->File_Exit->Click();
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Text, "Save changes to Unit1 ?");
    EXPECT_TRUE(asking->Visible());
    EXPECT_EQ(asking->EditorPageControl->PageCount(), 1);
    // The asking window is brought to the front and becomes active even though another window was
    // worked in.
    EXPECT_TRUE(UserInput::RunUntil([&] { return QApplication::activeWindow() == asking->Widget(); }));
    EXPECT_TRUE(Form1->Visible());
    // Cleared so the next case and the test's end raise no question about this page.
    asking->ActiveEditor()->SetModified(false);
  }
}

TEST_F(MainWindowTest, ClosingAsksEveryEditorWindowAndACancelKeepsTheProgram) {
  Form1->View_NewEditorWindow->Click();
  TForm2* further = dynamic_cast<TForm2*>(Screen->Forms(Screen->FormCount() - 1));
  ASSERT_NE(further, nullptr);
  std::vector<TForm2*> asked;
  bool furtherAgrees = false;
  // Both windows' close queries are replaced by recorders, so only the order of asking and the
  // further window's answer decide the exit.
  Form2->OnCloseQuery = [&](TObject*, bool& canClose) {
    asked.push_back(Form2);
    canClose = true;
  };
  further->OnCloseQuery = [&](TObject*, bool& canClose) {
    asked.push_back(further);
    canClose = furtherAgrees;
  };
  // Removed beforehand so that its absence after a refused exit shows closing stopped before the
  // toolbar files were written.
  std::filesystem::remove(Program("Buttons.ini"));

  Form1->File_Exit->Click();
  // Both windows are asked, Form2 first; the further window's refusal keeps the program and its
  // main window.
  EXPECT_EQ(asked, (std::vector<TForm2*>{Form2, further}));
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Exists("Buttons.ini"));

  asked.clear();
  furtherAgrees = true;
  // Once the further window agrees, the close query succeeds after asking both windows again.
  EXPECT_TRUE(Form1->CloseQuery());
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(MainWindowTest, ClosingWritesBothToolbarFiles) {
  struct Case {
    const char* name;
    bool present;
  };
  // Present files hold what the window shows, so nothing would change in them.
  const Case cases[] = {{"missing", false}, {"present and unchanged", true}};
  // What the splitter file should hold after closing, built from the toolbar's current width with
  // CRLF line ends.
  const std::string splitter = "[Toolbar]\r\nToolbarWidth=" + std::to_string(Form1->ToolbarPanel->Width()) + "\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Present files get a write time a day back, so any rewrite during closing shows as a later
    // time.
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (const char* name : {"Buttons.ini", "Splitter.ini"}) {
      if (!c.present) {
        std::filesystem::remove(Program(name));
        continue;
      }
      // The splitter file gets the expected content before closing, so an unchanged file can be
      // told from a changed one.
      if (std::string(name) == "Splitter.ini") Folder().Put(name, splitter);
      std::filesystem::last_write_time(Program(name), old);
    }
    // The button file's content before closing; in the present case, the close must write it back
    // unchanged.
    std::string buttons = Folder().Get("Buttons.ini");
    TCloseAction action = caFree;
    // The close handler is called directly instead of closing the window, so the program keeps
    // running for the checks.
    Form1->FormClose(Form1, action);
    EXPECT_EQ(Folder().Get("Splitter.ini"), splitter);
    for (const char* name : {"Buttons.ini", "Splitter.ini"}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(Exists(name));
      if (c.present) {
        // Present files are rewritten even though their content stays the same.
        EXPECT_GT(std::filesystem::last_write_time(Program(name)), old);
      }
    }
    if (c.present) {
      EXPECT_EQ(Folder().Get("Buttons.ini"), buttons);
    }
  }
}

TEST_F(MainWindowTest, SeparatorsAreDrawnWithoutText) {
  // Menu styles draw a separator's text as a heading: a "-" caption must leave none behind.
  std::vector<TMenuItem*> separators;
  // Walks every submenu depth-first and collects all separator items at any depth.
  std::function<void(TMenuItem*)> collect = [&](TMenuItem* item) {
    for (int i = 0; i < item->Count(); ++i) {
      TMenuItem* child = item->Items(i);
      if (child->IsLine()) separators.push_back(child);
      collect(child);
    }
  };
  collect(Form1->MainMenu1->Items());
  collect(Form1->PopupMenu1->Items());
  ASSERT_EQ(separators.size(), 15u);  // fourteen in the menu bar, one in the popup
  for (TMenuItem* separator : separators) {
    SCOPED_TRACE(separator->Name());
    EXPECT_EQ(separator->Caption(), "-");
    EXPECT_TRUE(separator->Action()->isSeparator());
    // A separator's action must carry no text, or the menu style would show it as a heading.
    EXPECT_TRUE(separator->Action()->text().isEmpty());
  }
  TMenuItem* item = separators.front();
  // Setting a caption other than "-" turns the action back into an ordinary item that shows the
  // caption.
  item->SetCaption("Back");
  EXPECT_FALSE(item->Action()->isSeparator());
  EXPECT_EQ(item->Action()->text(), "Back");
}

TEST_F(MainWindowTest, SearchAgainRepeatsTheEditorsLastFind) {
  TRichEdit* editor = Form2->ActiveEditor();
  ASSERT_NE(editor, nullptr);
  // Line breaks count as one character in the offsets: "nop" takes 0 to 2, the break is 3, and the
  // second "nop" starts at 4.
  editor->Lines()->SetText("nop\r\nnop\r\nret");
  editor->SetSelStart(0);
  Form1->Search_Find->Click();
  Form2->FindDlg->SetFindText("nop");
  UserInput::ClickButton(Form2->FindDlg->FindNextButton());
  Form2->FindDlg->CloseDialog();
  // Find Next from the caret at 0 selects the first "nop" in place.
  EXPECT_EQ(editor->SelStart(), 0);
  Form1->Search_SearchAgain->Click();
  // Search Again repeats the dialog's last search from the current selection and moves on to the
  // second "nop".
  EXPECT_EQ(editor->SelStart(), 4);
  EXPECT_EQ(editor->SelText(), "nop");
}

TEST_F(MainWindowTest, AboutBoxCreditsTheProject) {
  Form1->Help_About->Click();
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_EQ(m_boxes.Last().Caption, "Aboutbox");
  // rfind with position 0 matches only at the start, so this checks that the text begins with the
  // credit.
  EXPECT_EQ(m_boxes.Last().Text.rfind("IDE interface for Orrery+.  Done by ", 0), 0u);
  EXPECT_EQ(MessageBoxRecorder::Icon(m_boxes.Last()), MB_ICONINFORMATION);
}

TEST_F(MainWindowTest, NewItemsMakesAPageOnlyForTextAndUnitFiles) {
  struct Case {
    const char* name;
    int index;
    bool closes;
  };
  // Each index selects one item of the dialog's list view. Only Text and Unit are expected to
  // close the dialog on a double-click.
  const Case cases[] = {
      {"Text File", 0, true}, {"Unit File", 1, true}, {"Test File", 2, false}, {"Resource File", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsiString caption;
    bool stillOpen = false;
    bool okEnabled = false;
    // Runs on the next modal form, the New Items dialog opened by File > New, and acts for the
    // user inside it.
    m_modal.Next([&](TForm& form) {
      auto& dialog = dynamic_cast<TNewItemsForm&>(form);
      // OK stays disabled until an item is chosen, then the click handler enables it.
      EXPECT_FALSE(dialog.Button1->Enabled());
      dialog.ListView1->SetSelected(dialog.ListView1->Items()->Item(c.index));
      dialog.ListView1Click(dialog.ListView1);
      okEnabled = dialog.Button1->Enabled();
      dialog.ListView1DblClick(dialog.ListView1);
      // The panel caption names the chosen item, which the test compares with the case's name.
      caption = dialog.Panel1->Caption();
      // mrNone after the double-click means the dialog stayed open for that item.
      stillOpen = dialog.ModalResult() == mrNone;
      // Ends the modal loop in every case, including the items that leave the dialog open.
      dialog.SetModalResult(mrCancel);
    });
    Form1->File_New->Click();
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(caption, c.name);
    EXPECT_EQ(stillOpen, !c.closes);
  }
}
