// TMenuItem: one item of a main or popup menu (a Qt action); items with children are submenus.
// The caption is kept as given: Caption() never reads back from Qt, whose desktop themes may add
// "&" to texts, and the caption is also stored in the action's data for code that starts there.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "ui/TComponent.h"
#include "ui/VclTypes.h"

class QAction;
class QMenu;
class TMenu;

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  // "-" makes the item a separator.
  const AnsiString& Caption() const { return m_caption; }
  void SetCaption(const AnsiString& caption);
  bool Checked() const { return m_checked; }
  void SetChecked(bool checked);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);
  const AnsiString& Hint() const { return m_hint; }
  void SetHint(const AnsiString& hint) { m_hint = hint; }
  bool IsLine() const { return m_caption == "-"; }

  int Count() const { return static_cast<int>(m_items.size()); }
  TMenuItem* Items(int index) const;
  TMenuItem* operator[](int index) const { return Items(index); }
  TMenuItem* Parent() const { return m_parentItem; }
  int MenuIndex() const;
  int IndexOf(const TMenuItem* item) const;
  // Appends / inserts a child (taking it from its previous parent item).
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Removes the child at index from this item without destroying it.
  void Delete(int index);
  void Remove(TMenuItem* item);
  // Destroys every child.
  void Clear();
  // The child whose caption equals caption, ignoring "&" and ASCII case, or null.
  TMenuItem* Find(const AnsiString& caption) const;

  // Runs OnClick when the item is enabled (a user's choice runs it inside the layer's catch).
  virtual void Click();
  TNotifyEvent OnClick;

  // The Qt action of this item (null for the root item of a menu).
  QAction* Action() const { return m_action; }

private:
  friend class TMenu;
  // Root items of a menu put their children straight into the menu bar or popup.
  void SetContainer(QWidget* container) { m_container = container; }
  QWidget* ChildContainer();
  QMenu* MakeSubmenu();
  // A submenu that opened with no visible entry is left unable to show itself again by Qt (its
  // window stays marked too small to map), so it is given a fresh menu once it has entries.
  void ChildShown();
  void AttachChild(TMenuItem* item, int index);
  void DetachChild(TMenuItem* item);
  void ApplyText();

  QAction* m_action = nullptr;
  QMenu* m_submenu = nullptr;
  QPointer<QWidget> m_container;
  TMenuItem* m_parentItem = nullptr;
  std::vector<TMenuItem*> m_items;
  AnsiString m_caption;
  AnsiString m_hint;
  bool m_checked = false;
  bool m_enabled = true;
  bool m_visible = true;
  bool m_submenuOpenedEmpty = false;
};
