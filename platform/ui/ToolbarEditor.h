// TToolbarEditor: a toolbar whose buttons the user places, adds and removes at run time. Each of
// its items mirrors one menu command; an item may have a button on the toolbar, which carries
// the item's glyph and hint and clicks the item's menu item. Customize opens the "Toolbar
// Editor" window, from which commands are dragged onto the toolbar and buttons dragged off it.
#pragma once

#include <memory>
#include <vector>

#include "rtl/AnsiString.h"
#include "ui/TComponent.h"
#include "ui/VclTypes.h"

class TMainMenu;
class TWinControl;
class TToolbarItem;
class TToolbarButton;
class TToolbarCustomizeForm;

enum TToolbarOption : unsigned {
  toRuntimeEdit = 1u << 0,
  toRuntimeReset = 1u << 1,
  toRuntimeHelp = 1u << 2,
  toSnapToGrid = 1u << 3,
  toSnapToToolbar = 1u << 4,
  toDragSnap = 1u << 5,
  toDragImage = 1u << 6,
  toAcceptCursor = 1u << 7,
  toNameButtons = 1u << 8,
  toAutoAdd = 1u << 9,
  toAutoRemove = 1u << 10,
};
using TToolbarOptions = unsigned;

class TToolbarEditor : public TComponent {
public:
  explicit TToolbarEditor(TComponent* AOwner);
  ~TToolbarEditor() override;

  // Every button has this size; the grid is one button plus its offset wide and high.
  static constexpr int ButtonWidth = 23;
  static constexpr int ButtonHeight = 22;

  TMainMenu* Menu() const { return m_menu; }
  void SetMenu(TMainMenu* menu) { m_menu = menu; }
  // The control the buttons are placed on.
  TWinControl* Toolbar() const { return m_toolbar; }
  void SetToolbar(TWinControl* toolbar);
  std::vector<AnsiString>& Categories() { return m_categories; }
  const std::vector<AnsiString>& Categories() const { return m_categories; }
  int GridXOffset() const { return m_gridX; }
  void SetGridXOffset(int offset) { m_gridX = offset; }
  int GridYOffset() const { return m_gridY; }
  void SetGridYOffset(int offset) { m_gridY = offset; }
  TToolbarOptions Options() const { return m_options; }
  void SetOptions(TToolbarOptions options) { m_options = options; }
  const AnsiString& NameFormat() const { return m_nameFormat; }
  void SetNameFormat(const AnsiString& format) { m_nameFormat = format; }

  // The items in the order they were added; the editor owns them.
  int Count() const { return static_cast<int>(m_items.size()); }
  TToolbarItem* Items(int index) const;
  TToolbarItem* AddItem(const AnsiString& name);
  TToolbarItem* FindItem(const AnsiString& name) const;

  // The point on the grid nearest to (x, y) (with toSnapToGrid), kept on the toolbar (with
  // toSnapToToolbar).
  TPoint SnapToGrid(int x, int y) const;
  // Puts the item's button at (x, y) on the grid, making the button when the item has none.
  TToolbarButton* PlaceButton(TToolbarItem* item, int x, int y);

  // Opens the "Toolbar Editor" window. While it is open every button shows enabled and visible
  // and clicking one runs no command; closing it gives the buttons their states back.
  void Customize();
  void EndCustomize();
  bool Customizing() const { return m_customizing; }
  TToolbarCustomizeForm* CustomizeForm() const { return m_customizeForm; }

  // Brings every button's enabled state up to date from its item's menu item.
  void UpdateButtons();

private:
  friend class TToolbarItem;
  void HookToolbar();
  void UnhookToolbar();
  // Whether source is something this editor lets the user drop onto the toolbar.
  TToolbarItem* DroppedItem(TObject* source) const;
  void ButtonMade(TToolbarButton* button);
  void BeginButtonCustomizing(TToolbarButton* button);
  void EndButtonCustomizing(TToolbarButton* button);

  TMainMenu* m_menu = nullptr;
  TWinControl* m_toolbar = nullptr;
  std::vector<AnsiString> m_categories;
  int m_gridX = 0;
  int m_gridY = 0;
  TToolbarOptions m_options = 0;
  AnsiString m_nameFormat = "tb%0:s%1:s%2:d";
  std::vector<TToolbarItem*> m_items;
  bool m_customizing = false;
  TToolbarCustomizeForm* m_customizeForm = nullptr;
};
