// TToolbarItem: one command of a toolbar editor: its category, description and hint, the menu
// item it mirrors, its glyph, and its button on the toolbar when it has one.
#pragma once

#include "rtl/AnsiString.h"
#include "ui/TBitmap.h"
#include "ui/TComponent.h"

class TMenuItem;
class TToolbarEditor;
class TToolbarButton;

class TToolbarItem : public TComponent {
public:
  TToolbarItem(TToolbarEditor* editor);
  ~TToolbarItem() override;

  TToolbarEditor* Editor() const { return m_editor; }
  const AnsiString& Category() const { return m_category; }
  void SetCategory(const AnsiString& category) { m_category = category; }
  const AnsiString& Description() const { return m_description; }
  void SetDescription(const AnsiString& description) { m_description = description; }
  const AnsiString& Hint() const { return m_hint; }
  void SetHint(const AnsiString& hint) { m_hint = hint; }
  TMenuItem* MenuItem() const { return m_menuItem; }
  void SetMenuItem(TMenuItem* item) { m_menuItem = item; }
  // The enabled state a new button starts with.
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled) { m_enabled = enabled; }
  TBitmap* Glyph() { return &m_glyph; }
  void SetGlyph(const TBitmap& glyph) { m_glyph = glyph; }

  // The item's button on the toolbar, or null.
  TToolbarButton* Button() const { return m_button; }
  // Makes the item's button on the toolbar at the top left corner (or returns the one it has).
  TToolbarButton* MakeButton();
  // Deletes the button and clears the item's button.
  void DeleteButton();

private:
  friend class TToolbarButton;
  void ButtonDestroyed() { m_button = nullptr; }

  TToolbarEditor* m_editor;
  AnsiString m_category;
  AnsiString m_description;
  AnsiString m_hint;
  TMenuItem* m_menuItem = nullptr;
  bool m_enabled = true;
  TBitmap m_glyph;
  TToolbarButton* m_button = nullptr;
};
