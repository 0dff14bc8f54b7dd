// The editing items and the page popup's items for the state of an editor window's pages.
#include "engines/editor/EditorMenuState.h"

namespace {

// Each PageFact appears once, so EditorItemsFor visits every fact-following item; a fact missing
// here would leave its items on with the rest.
constexpr PageFact kFacts[] = {PageFact::Modified, PageFact::AnyPageModified, PageFact::CanUndo, PageFact::HasSelection,
                               PageFact::CanPaste};

// Gives the page flag for the fact; a value outside the enum gives false.
bool Holds(const EditorPageState& page, PageFact fact) {
  switch (fact) {
    case PageFact::Modified: return page.modified;
    case PageFact::AnyPageModified: return page.anyPageModified;
    case PageFact::CanUndo: return page.canUndo;
    case PageFact::HasSelection: return page.hasSelection;
    case PageFact::CanPaste: return page.canPaste;
  }
  return false;
}

}  // namespace

// The arrays are static, so the returned span stays valid. The lists do not overlap, so an item
// follows at most one fact.
std::span<const EditorItem> ItemsFollowing(PageFact fact) {
  static constexpr EditorItem kSave[] = {EditorItem::Save};
  static constexpr EditorItem kSaveAll[] = {EditorItem::SaveAll};
  static constexpr EditorItem kUndo[] = {EditorItem::Undo};
  static constexpr EditorItem kSelection[] = {EditorItem::Cut, EditorItem::Copy, EditorItem::Delete};
  static constexpr EditorItem kPaste[] = {EditorItem::Paste};
  switch (fact) {
    case PageFact::Modified: return kSave;
    case PageFact::AnyPageModified: return kSaveAll;
    case PageFact::CanUndo: return kUndo;
    case PageFact::HasSelection: return kSelection;
    case PageFact::CanPaste: return kPaste;
  }
  return {};
}

EditorItemStates EditorItemsFor(const std::optional<EditorPageState>& page) {
  EditorItemStates states;
  // With no page, the zero-initialised array leaves every item off.
  if (!page) return states;
  states.on.fill(true);
  // SelectAll, SaveAs, Close, CloseAll and Print are in no fact's list and stay on. A page with a
  // selection and no undo gets Cut, Copy and Delete on and Undo off.
  for (PageFact fact : kFacts)
    for (EditorItem item : ItemsFollowing(fact)) states[item] = Holds(*page, fact);
  return states;
}

EditorItemStates EditorItemsForFirstPage(const EditorPageState& page) {
  // page converts to an engaged optional, so this is the with-page case; Save and SaveAll are then
  // forced on whatever modified says.
  EditorItemStates states = EditorItemsFor(page);
  states[EditorItem::Save] = true;
  states[EditorItem::SaveAll] = true;
  return states;
}

PopupItemStates FurtherWindowPopupItems(bool hasPage, bool anyPageModified) {
  PopupItemStates states;
  // Save is among the page commands, so it is on even for an unmodified page, unlike the main
  // window's Save.
  for (PopupItem item : {PopupItem::ClosePage, PopupItem::CloseAllPages, PopupItem::Save, PopupItem::SaveAs,
                         PopupItem::Find, PopupItem::Replace})
    states[item] = hasPage;
  states[PopupItem::SaveAll] = anyPageModified;
  states[PopupItem::New] = true;
  states[PopupItem::Open] = true;
  return states;
}
