// Which of the main window's twelve editing items are on for an editor window's active page, and
// which items of a further editor window's page popup are on. The items are named by their
// place; a window maps them onto its own menu items and shows the states as they are given.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// On or off for each item of a fixed list, indexed by the list's enum.
template <class Item, std::size_t Count>
struct ItemStates {
  std::array<bool, Count> on{};

  bool& operator[](Item item) { return on[static_cast<std::size_t>(item)]; }
  bool operator[](Item item) const { return on[static_cast<std::size_t>(item)]; }
  bool operator==(const ItemStates&) const = default;
};

// The twelve editing items, in the order they are always handled.
enum class EditorItem { Undo, Cut, Copy, Paste, Delete, SelectAll, Save, SaveAs, SaveAll, Close, CloseAll, Print };
inline constexpr std::size_t kEditorItemCount = 12;
using EditorItemStates = ItemStates<EditorItem, kEditorItemCount>;

// What of the window's pages some items follow.
enum class PageFact { Modified, AnyPageModified, CanUndo, HasSelection, CanPaste };

struct EditorPageState {
  bool modified = false;         // the active page
  bool anyPageModified = false;  // any page of the window
  bool canUndo = false;
  bool hasSelection = false;
  bool canPaste = false;  // the clipboard holds something the page takes
};

// The items that follow one fact while the window has a page: Save the page's being modified,
// Save All any page's, Undo the page's undo, Cut, Copy and Delete a selection, Paste the
// clipboard. Every other item is on whenever there is a page.
std::span<const EditorItem> ItemsFollowing(PageFact fact);

// Without a page every item is off; with one, each item is on or follows its fact.
EditorItemStates EditorItemsFor(const std::optional<EditorPageState>& page);

// The items once a window's first page is made: as EditorItemsFor, except that Save and Save All
// come on with the rest although nothing is modified. They follow the pages again from the first
// time the page's Modified panel has shown "Modified" and been cleared.
EditorItemStates EditorItemsForFirstPage(const EditorPageState& page);

// The items of an editor window's page popup that a page's state decides, in the popup's order.
enum class PopupItem { ClosePage, CloseAllPages, New, Open, Save, SaveAs, SaveAll, Find, Replace };
inline constexpr std::size_t kPopupItemCount = 9;
using PopupItemStates = ItemStates<PopupItem, kPopupItemCount>;

// The popup of a further editor window, whose popup is its only source of commands, follows its
// own pages: the page commands while it has a page (Save too, modified or not), Save All while
// one of its pages is modified, New and Open always.
PopupItemStates FurtherWindowPopupItems(bool hasPage, bool anyPageModified);
