// Which editing items are on for the active page's state, and which items of a further editor
// window's popup are on for its pages.
#include <gtest/gtest.h>

#include <string>

#include "engines/editor/EditorMenuState.h"

namespace {

// One character per item, in the items' order: "+" on, "-" off.
template <class States>
std::string Shown(const States& states) {
  std::string shown;
  for (bool on : states.on) shown += on ? '+' : '-';
  return shown;
}

// The twelve items in order: Undo Cut Copy Paste Delete SelectAll Save SaveAs SaveAll Close CloseAll Print.
TEST(EditorMenuState, WithoutAPageAllItemsAreOffWithOneEachIsOnOrFollowsThePage) {
  struct Case {
    const char* name;
    std::optional<EditorPageState> page;
    const char* items;
  };
  const Case cases[] = {
      {"no page", std::nullopt, "------------"},
      {"a page as it was read", EditorPageState{}, "-----+-+-+++"},
      {"a page typed into", EditorPageState{.modified = true, .anyPageModified = true, .canUndo = true},
       "+----+++++++"},
      {"a saved page beside a modified one", EditorPageState{.anyPageModified = true}, "-----+-+++++"},
      {"a selection", EditorPageState{.hasSelection = true}, "-++-++-+-+++"},
      {"something to paste", EditorPageState{.canPaste = true}, "---+-+-+-+++"},
      {"everything", EditorPageState{true, true, true, true, true}, "++++++++++++"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(EditorItemsFor(c.page)), c.items);
  }
}

TEST(EditorMenuState, AWindowsFirstPageTurnsSaveAndSaveAllOnWithTheRest) {
  struct Case {
    const char* name;
    EditorPageState page;
    const char* items;
  };
  const Case cases[] = {
      {"a new page", EditorPageState{}, "-----+++++++"},
      {"a page with something to paste", EditorPageState{.canPaste = true}, "---+-+++++++"},
      {"a page with an undo and a selection", EditorPageState{.canUndo = true, .hasSelection = true}, "+++-++++++++"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(EditorItemsForFirstPage(c.page)), c.items);
  }
}

// The window sets only the items that follow a fact when that fact changes; the full state must
// agree, so one fact changing the full state changes exactly those items.
TEST(EditorMenuState, TheItemsFollowingAFactAreExactlyThoseItChanges) {
  struct Case {
    PageFact fact;
    EditorPageState holding;  // the fact alone
  };
  const Case cases[] = {
      {PageFact::Modified, {.modified = true}}, {PageFact::AnyPageModified, {.anyPageModified = true}},
      {PageFact::CanUndo, {.canUndo = true}},   {PageFact::HasSelection, {.hasSelection = true}},
      {PageFact::CanPaste, {.canPaste = true}},
  };
  const EditorItemStates without = EditorItemsFor(EditorPageState{});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fact));
    EditorItemStates expected = without;
    for (EditorItem item : ItemsFollowing(c.fact)) {
      EXPECT_FALSE(without[item]);
      expected[item] = true;
    }
    EXPECT_EQ(Shown(EditorItemsFor(c.holding)), Shown(expected));
  }
}

// The popup items in order: ClosePage CloseAllPages New Open Save SaveAs SaveAll Find Replace.
TEST(EditorMenuState, AFurtherWindowsPopupFollowsItsOwnPages) {
  struct Case {
    const char* name;
    bool hasPage;
    bool anyPageModified;
    const char* items;
  };
  const Case cases[] = {
      {"no page", false, false, "--++-----"},
      {"a page as it was read", true, false, "++++++-++"},
      {"a modified page", true, true, "+++++++++"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(FurtherWindowPopupItems(c.hasPage, c.anyPageModified)), c.items);
  }
}

}  // namespace
