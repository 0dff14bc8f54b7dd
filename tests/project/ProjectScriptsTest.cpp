// The resource classifier, the message-table parser and the label search.
#include <gtest/gtest.h>

#include "engines/project/ProjectMessageTables.h"
#include "engines/project/ProjectResources.h"
#include "rtl/TStringList.h"

namespace {

// The tests separate lines with \r\n, and no listed line keeps it.
TStringList Lines(const char* text) {
  TStringList list;
  list.SetText(text);
  return list;
}

// The cases expect the keyword met first to decide the group, so MENU after ICON and FONT after
// DIALOGEX change nothing, and MENUITEM counts as Menu. Matching keeps case, so the lower-case
// line gives -1, as BEGIN does.
TEST(ProjectResources, FirstKeywordFoundDecidesWithCaseKept) {
  struct Case {
    const char* line;
    const char* group;  // nullptr: not shown
  } cases[] = {
      {"IDD_MAIN DIALOG 0, 0, 100, 50", "Dialog"},
      {"FONT 8, \"MS Sans Serif\"", "Font"},
      {"IDR_MENU MENU", "Menu"},
      {"    MENUITEM \"&Open\", 101", "Menu"},
      {"IDI_APP ICON app.ico // MENU", "Icon"},
      {"IDD_X DIALOGEX 0, 0, 1, 1 FONT", "Dialog"},
      {"IDC_HAND CURSOR hand.cur", "Cursor"},
      {"IDB_LOGO BITMAP logo.bmp", "Bitmap"},
      {"IDA_KEYS ACCELERATORS", "Accelerator Table"},
      {"STRINGTABLE", "String Table"},
      {"1 VERSIONINFO", "Version Info"},
      {"idr_menu menu", nullptr},
      {"BEGIN", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    int group = ProjectResources::Classify(c.line);
    if (!c.group) {
      EXPECT_EQ(group, -1);
    } else {
      ASSERT_GE(group, 0);
      EXPECT_STREQ(ProjectResources::GroupNames()[static_cast<size_t>(group)], c.group);
    }
  }
}

// Group gives one list for each of the nine GroupNames, with Menu at index 6. Each list holds its
// lines with their leading blanks, in file order, and BEGIN joins none.
TEST(ProjectResources, AllNineGroupsWithLinesInFileOrder) {
  auto groups = ProjectResources::Group(Lines("A MENU\r\nBEGIN\r\n MENUITEM \"x\"\r\n A MENU\r\n"));
  EXPECT_EQ(ProjectResources::GroupNames()[0], std::string("Accelerator Table"));
  EXPECT_EQ(ProjectResources::GroupNames()[8], std::string("Version Info"));
  EXPECT_TRUE(groups[0].empty());
  EXPECT_EQ(groups[6], (std::vector<AnsiString>{"A MENU", " MENUITEM \"x\"", " A MENU"}));
}

// The cases fit a parse that drops leading blanks and then skips six characters ("dd    " or
// "MSGMAP"). It takes the message up to the comma, untrimmed, and the rest as the handler. Only an
// exact "-1" becomes "Default Handler". A line with no comma leaves the handler empty, and a line
// shorter than the prefix gives both empty.
TEST(ProjectMessageTables, EntryLines) {
  struct Case {
    const char* line;
    const char* message;
    const char* handler;
  } cases[] = {
      {"  dd    WM_CREATE, OnCreate", "WM_CREATE", "OnCreate"},
      {"\tMSGMAPWM_X,Foo", "WM_X", "Foo"},  // the handler keeps its first character
      {"dd    WM_SIZE ,  OnSize ; note", "WM_SIZE ", "OnSize ; note"},
      {"dd    -1, DefProc", "Default Handler", "DefProc"},
      {"dd    -1 , DefProc", "-1 ", "DefProc"},
      {"dd    WM_PAINT", "WM_PAINT", ""},
      {"   dd 12", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    MessageEntry entry = ProjectMessageTables::ParseEntry(c.line);
    EXPECT_EQ(entry.Message, c.message);
    EXPECT_EQ(entry.Handler, c.handler);
  }
}

TEST(ProjectMessageTables, TablesInFileOrderAndAnUnfinishedTableEndsTheScan) {
  auto tables = ProjectMessageTables::Parse(Lines(
      "; Table\r\n;Table\r\nMainTable \r\ndd    WM_CREATE, OnCreate\r\ndd    WM_DESTROY, OnDestroy\r\n;EndTable\r\n"
      "code\r\n;Table\r\nEmpty\r\n;EndTable\r\n;Table\r\nLast\r\ndd    WM_X, OnX\r\n"));
  // Only an exact ";Table" opens a table; "; Table" does not. The next line is its name, trailing
  // blank kept, and the lines up to ";EndTable" are its entries. "code" outside any table is
  // ignored, and the last table counts even though it never ends.
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0].Name, "MainTable ");
  ASSERT_EQ(tables[0].Entries.size(), 2u);
  EXPECT_EQ(tables[0].Entries[1].Handler, "OnDestroy");
  EXPECT_EQ(tables[1].Name, "Empty");
  EXPECT_TRUE(tables[1].Entries.empty());
  EXPECT_EQ(tables[2].Name, "Last");
  EXPECT_EQ(tables[2].Entries.size(), 1u);

  // A ";Table" with no name line after it yields no table.
  EXPECT_TRUE(ProjectMessageTables::Parse(Lines("x\r\n;Table")).empty());
  // A ";Table" inside a table is an entry there and starts a table of its own.
  auto nested = ProjectMessageTables::Parse(Lines(";Table\r\nOuter\r\n;Table\r\nInner\r\n;EndTable\r\n"));
  ASSERT_EQ(nested.size(), 2u);
  EXPECT_EQ(nested[0].Entries.size(), 2u);
  EXPECT_EQ(nested[1].Name, "Inner");
}

TEST(ProjectMessageTables, HandlerLabelAloneOnItsLineIgnoringCase) {
  TStringList module = Lines("start:\r\n  OnCreate:\r\nOnCreate: ; code\r\noncreate:\r\nOnCreate:\r\n");
  // Only a line that is exactly the label and a colon counts, with case ignored. So the indented
  // line and the one with a comment are passed over, and index 3 is the first match.
  EXPECT_EQ(ProjectMessageTables::FindHandlerLabel(module, "OnCreate"), 3);
  EXPECT_EQ(ProjectMessageTables::FindHandlerLabel(module, "OnPaint"), -1);
  EXPECT_EQ(FindLineIgnoringCase(Lines("A MENU\r\n\r\na menu\r\n"), "a MENU"), 0);
  // An empty text matches the blank second line.
  EXPECT_EQ(FindLineIgnoringCase(Lines("A MENU\r\n\r\n"), ""), 1);
}

}  // namespace
