// Combo boxes, list boxes, page controls, menus and labels as the windows rely on them.
#include "UiTest.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <set>

namespace {

class ControlsTest : public UiTest {
protected:
  // A form that is a member gives each test an owner and parent that live as long as the test.
  TForm form{nullptr};
};

TEST_F(ControlsTest, ComboRefillKeepsTextAndOnChangeIsUserOnly) {
  auto* combo = new TComboBox(&form);
  combo->SetParent(&form);
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };

  // Text set before any items exist survives adding and clearing items. When it matches no item,
  // ItemIndex is -1. SetText, item changes and SetItemIndex all leave OnChange silent.
  combo->SetText("NASM");
  combo->Items()->Add("FASM");
  combo->Items()->Add("NASM");
  EXPECT_EQ(combo->Text(), "NASM");
  combo->Items()->Clear();
  combo->Items()->Add("GAS");
  EXPECT_EQ(combo->Text(), "NASM");
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->SetItemIndex(0);
  EXPECT_EQ(combo->Text(), "GAS");
  EXPECT_EQ(changes, 0);

  // Clearing the text from code fires nothing. Typing "db" fires once per keystroke, so the count
  // becomes 2.
  combo->SetText("");
  UserInput::TypeIntoCombo(combo, "db");
  EXPECT_EQ(combo->Text(), "db");
  EXPECT_EQ(changes, 2);  // one per keystroke
  combo->Items()->Add("dw");
  // The items are now "GAS" and "dw", so index 1 picks "dw". A pick by the user counts as one more
  // change, bringing the total to 3.
  UserInput::PickFromCombo(combo, 1);
  EXPECT_EQ(combo->Text(), "dw");
  EXPECT_EQ(changes, 3);
}

TEST_F(ControlsTest, ListBoxItemIndexIsMinusOneForNone) {
  auto* list = new TListBox(&form);
  list->SetParent(&form);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->Items()->Add("mov");
  list->Items()->Add("add");
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  list->Items()->Clear();
  EXPECT_EQ(list->ItemIndex(), -1);
  // Asking for an item that does not exist throws EListError; it does not return an empty string.
  EXPECT_THROW(list->Items()->Strings(0), EListError);
}

TEST_F(ControlsTest, PageRemovalLeavesNoActivePageUntilOneIsSelected) {
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  std::vector<TTabSheet*> sheets;
  // Each new sheet is made active in turn, so sheet 5 ends active. Neither this nor
  // SetActivePageIndex fires OnChange.
  for (int i = 0; i < 5; ++i) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetPageControl(pages);
    sheet->SetCaption("Unit" + IntToStr(i + 1));
    pages->SetActivePage(sheet);
    sheets.push_back(sheet);
  }
  pages->SetActivePageIndex(2);
  EXPECT_EQ(changes, 0);

  // Deleting the active page (index 2) leaves four pages and no active page; no neighbour takes
  // over.
  delete sheets[2];
  EXPECT_EQ(pages->PageCount(), 4);
  EXPECT_EQ(pages->ActivePage(), nullptr);
  // SelectNextPage(false) steps backwards. From no active page it lands on the last page,
  // sheets[4], now at index 3, and the Qt tab widget's current page follows. Being a call from
  // code, it fires no OnChange.
  pages->SelectNextPage(false);
  EXPECT_EQ(pages->ActivePage(), sheets[4]);
  EXPECT_EQ(pages->TabWidget()->currentWidget(), sheets[4]->Widget());
  EXPECT_EQ(changes, 0);

  // A tab chosen by the user fires OnChange once.
  UserInput::SelectTab(pages, 0);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, AMultiLinePageControlWrapsItsTabsIntoRowsThatTakeClicks) {
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  pages->SetMultiLine(true);
  pages->SetBounds(0, 0, 200, 300);
  // Six captions need more than the 200 pixels of width; the ASSERT_GT below checks this premise
  // before anything depends on wrapping.
  for (const char* caption : {"ASM Headers", "C Style", "Interrupts", "Libraries", "API", "Opcodes"}) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
  }
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  form.Show();
  UserInput::ProcessEvents();
  QTabBar* bar = pages->TabWidget()->tabBar();
  ASSERT_GT(pages->TabsWidth(), 200);
  std::set<int> rowTops;
  for (int i = 0; i < pages->PageCount(); ++i) {
    TRect tab = pages->TabRect(i);
    // Every tab must lie wholly inside the tab bar, so no row is clipped; the distinct tops count
    // the rows.
    EXPECT_TRUE(bar->rect().contains(QRect(tab.Left, tab.Top, tab.Width(), tab.Height()))) << i;
    rowTops.insert(tab.Top);
  }
  EXPECT_GT(rowTops.size(), 1u);
  // The pages start below every row.
  EXPECT_GE(pages->Pages(0)->Widget()->mapTo(pages->Widget(), QPoint(0, 0)).y(), *rowTops.rbegin());

  // The click lands in the middle of the last tab. It makes that page active, fires OnChange once,
  // and moves its row to the lowest top, the row next to the pages.
  TRect last = pages->TabRect(5);
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(last.Left + last.Width() / 2, last.Top + last.Height() / 2));
  EXPECT_EQ(pages->ActivePage(), pages->Pages(5));
  EXPECT_EQ(changes, 1);
  // The chosen tab's row now lies next to the pages.
  EXPECT_EQ(pages->TabRect(5).Top, *rowTops.rbegin());
}

TEST_F(ControlsTest, TabCaptionsShowAmpersandsLiterally) {
  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  auto* sheet = new TTabSheet(pages);
  sheet->SetPageControl(pages);
  sheet->SetCaption("R&D.asm");
  EXPECT_EQ(sheet->Caption(), "R&D.asm");
  // The caption keeps the single ampersand, while the Qt tab text doubles it, so that Qt shows the
  // ampersand instead of treating it as a shortcut marker.
  EXPECT_EQ(pages->TabWidget()->tabText(0), QString("R&&D.asm"));
}

TEST_F(ControlsTest, MenuItemsClickKeepStateAndRestructure) {
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  auto* view = new TMenuItem(&form);
  view->SetCaption("&View");
  menu->Items()->Add(view);
  auto* toolbar = new TMenuItem(&form);
  toolbar->SetName("View_Toolbar");
  toolbar->SetCaption("Toolbar");
  toolbar->SetChecked(true);
  view->Add(toolbar);
  int clicks = 0;
  toolbar->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, toolbar);
    ++clicks;
  };

  // Click from code and a choice by the user both call OnClick with the item as sender, and
  // neither changes Checked. Once the item is disabled, Click calls nothing.
  toolbar->Click();
  UserInput::ChooseMenuItem(toolbar);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(toolbar->Checked());  // choosing does not toggle; handlers do
  toolbar->SetEnabled(false);
  toolbar->Click();
  EXPECT_EQ(clicks, 2);

  auto* separator = new TMenuItem(&form);
  separator->SetCaption("-");
  // A "-" caption makes a separator line; inserting it at 0 moves the toolbar item to index 1.
  view->Insert(0, separator);
  EXPECT_EQ(view->Count(), 2);
  EXPECT_TRUE(view->Items(0)->IsLine());
  EXPECT_EQ(toolbar->MenuIndex(), 1);
  // The strings given here differ from the item's name and caption only in case, and both lookups
  // still find the item.
  EXPECT_EQ(menu->FindItem("view_toolbar"), toolbar);
  EXPECT_EQ(view->Find("toolbar"), toolbar);
  // The separator is deleted by hand after Delete(0) has taken it out of the menu. Deleting the
  // toolbar item, which is still in the menu, takes it out, leaving no items.
  view->Delete(0);
  EXPECT_EQ(view->Count(), 1);
  delete separator;
  delete toolbar;
  EXPECT_EQ(view->Count(), 0);
}

TEST_F(ControlsTest, ASubmenuShowsItsVisibleEntriesEachTimeItOpens) {
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  auto* tools = new TMenuItem(&form);
  tools->SetCaption("Tools");
  menu->Items()->Add(tools);
  auto* first = new TMenuItem(&form);
  first->SetCaption("Calculator");
  tools->Add(first);
  auto* debug = new TMenuItem(&form);
  debug->SetCaption("Debug");
  tools->Add(debug);
  auto* entry = new TMenuItem(&form);
  entry->SetVisible(false);
  debug->Add(entry);
  form.Show();
  // The Qt menu behind the Tools item, reached through the item's QAction.
  auto* toolsMenu = tools->Action()->menu();
  // What hovering does: the parent menu opens and the submenu pops up from its item.
  auto hoverDebug = [&] {
    // The Tools menu pops up and Debug is made its active action, which opens Debug's submenu. The
    // result is whether that submenu's window became visible; the Tools menu is then hidden and
    // events processed, so each step starts closed.
    toolsMenu->popup(form.Widget()->mapToGlobal(QPoint(10, 10)));
    toolsMenu->setActiveAction(debug->Action());
    UserInput::ProcessEvents();
    QMenu* submenu = debug->Action()->menu();
    bool shown = submenu->windowHandle() && submenu->windowHandle()->isVisible();
    toolsMenu->hide();
    UserInput::ProcessEvents();
    return shown;
  };
  struct Step {
    const char* name;
    bool entryVisible;
  };
  // The entry's visibility alternates, so the submenu must be worked out again on every opening:
  // it shows only while it has a visible entry.
  const Step steps[] = {
      {"opened empty", false}, {"an entry shown", true}, {"the entry hidden", false}, {"shown again", true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    entry->SetCaption("GDB2");
    entry->SetVisible(step.entryVisible);
    EXPECT_EQ(hoverDebug(), step.entryVisible);
  }
}

TEST_F(ControlsTest, LabelAndButtonCaptions) {
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  label->SetCaption("&Directory");
  // The label keeps the ampersand in its caption as given, and its width is non-zero.
  EXPECT_EQ(label->Caption(), "&Directory");
  EXPECT_GT(label->Width(), 0);
  auto* status = new TStatusBar(&form);
  status->SetParent(&form);
  // Three panels 65, 75 and 50 wide; the middle one's text is then set and read back.
  for (int width : {65, 75, 50}) status->Panels()->Add()->SetWidth(width);
  status->Panels()->Items(1)->SetText("Modified");
  EXPECT_EQ(status->Panels()->Count(), 3);
  EXPECT_EQ(status->Panels()->Items(1)->Text(), "Modified");
  // The status bar is aligned to the bottom without any SetAlign call.
  EXPECT_EQ(status->Align(), alBottom);
}

}  // namespace
