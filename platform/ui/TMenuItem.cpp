// Menu items over Qt actions.
#include "ui/TMenuItem.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

namespace {
// Drops every "&", so "&File" becomes "File" and "&&" vanishes entirely.
AnsiString WithoutAccelerators(const AnsiString& caption) {
  AnsiString plain;
  for (char c : caption)
    if (c != '&') plain.push_back(c);
  return plain;
}
}  // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), m_action(new QAction) {
  QObject::connect(m_action, &QAction::triggered, m_action, [this] {
    // Qt toggles a checkable action before it emits triggered. Restoring m_checked means only
    // SetChecked changes the state.
    if (m_action->isCheckable()) m_action->setChecked(m_checked);  // the item's state is ours
    CallHandler([this] { Click(); });
  });
}

TMenuItem::~TMenuItem() {
  BeginDestroy();
  // Each child's destructor detaches it from m_items, so this loop shrinks the vector until it is
  // empty.
  if (m_parentItem) m_parentItem->DetachChild(this);
  while (!m_items.empty()) delete m_items.back();
  delete m_submenu;
  delete m_action;
}

void TMenuItem::ApplyText() {
  // A separator carries no text: styles and desktop menu bars draw a separator's text as a
  // section heading, which would show a stray "-".
  m_action->setSeparator(IsLine());
  m_action->setText(IsLine() ? QString() : ToQString(m_caption));
  // The data holds the caption even for a separator, whose text is cleared.
  m_action->setData(ToQString(m_caption));
}

void TMenuItem::SetCaption(const AnsiString& caption) {
  m_caption = caption;
  ApplyText();
}

void TMenuItem::SetChecked(bool checked) {
  m_checked = checked;
  // Once an action is checkable it stays checkable, so unchecking keeps the check box.
  m_action->setCheckable(checked || m_action->isCheckable());
  m_action->setChecked(checked);
}

void TMenuItem::SetEnabled(bool enabled) {
  m_enabled = enabled;
  m_action->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible) {
  m_visible = visible;
  m_action->setVisible(visible);
  // Becoming visible can rebuild a submenu that opened empty.
  if (visible && m_parentItem) m_parentItem->ChildShown();
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return m_items[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(m_items.begin(), m_items.end(), item);
  return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

int TMenuItem::MenuIndex() const { return m_parentItem ? m_parentItem->IndexOf(this) : -1; }

QWidget* TMenuItem::ChildContainer() {
  // Root items use the menu's container; other items create their submenu on first use.
  if (m_container) return m_container;
  if (!m_submenu) m_submenu = MakeSubmenu();
  return m_submenu;
}

QMenu* TMenuItem::MakeSubmenu() {
  auto* submenu = new QMenu;
  QObject::connect(submenu, &QMenu::aboutToShow, submenu, [this] {
    // Records, each time the menu opens, whether none of its children is visible.
    m_submenuOpenedEmpty =
        std::none_of(m_items.begin(), m_items.end(), [](TMenuItem* item) { return item->m_visible; });
  });
  m_action->setMenu(submenu);
  return submenu;
}

// Only a submenu that opened empty is replaced. Every child's action moves to the fresh menu, and
// the old one is deleted later because it may still be in its own event.
void TMenuItem::ChildShown() {
  if (!m_submenu || !m_submenuOpenedEmpty) return;
  m_submenuOpenedEmpty = false;
  QMenu* old = m_submenu;
  m_submenu = MakeSubmenu();
  for (TMenuItem* item : m_items) {
    old->removeAction(item->m_action);
    m_submenu->addAction(item->m_action);
  }
  old->hide();
  old->deleteLater();
}

void TMenuItem::AttachChild(TMenuItem* item, int index) {
  if (item->m_parentItem) item->m_parentItem->DetachChild(item);
  // Insert has already range-checked the index, and Add passes Count(), so clamping only bounds
  // the index.
  index = std::clamp(index, 0, Count());
  // A null `before` makes insertAction append.
  QAction* before = index < Count() ? m_items[static_cast<std::size_t>(index)]->m_action : nullptr;
  m_items.insert(m_items.begin() + index, item);
  item->m_parentItem = this;
  ChildContainer()->insertAction(before, item->m_action);
  if (item->m_visible) ChildShown();
}

void TMenuItem::DetachChild(TMenuItem* item) {
  auto it = std::find(m_items.begin(), m_items.end(), item);
  if (it == m_items.end()) return;
  m_items.erase(it);
  item->m_parentItem = nullptr;
  // Removes the action from whichever container exists; when neither exists, there is nothing to
  // remove from.
  if (QWidget* container = m_container ? m_container.data() : m_submenu) container->removeAction(item->m_action);
}

void TMenuItem::Add(TMenuItem* item) { AttachChild(item, Count()); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (index < 0 || index > Count()) RaiseListIndexError(index);
  AttachChild(item, index);
}

void TMenuItem::Delete(int index) { DetachChild(Items(index)); }

void TMenuItem::Remove(TMenuItem* item) { DetachChild(item); }

void TMenuItem::Clear() {
  while (!m_items.empty()) delete m_items.back();
}

TMenuItem* TMenuItem::Find(const AnsiString& caption) const {
  AnsiString wanted = WithoutAccelerators(caption);
  for (TMenuItem* item : m_items)
    if (SameText(WithoutAccelerators(item->m_caption), wanted)) return item;
  return nullptr;
}

void TMenuItem::Click() {
  // A disabled item ignores Click, including calls from code.
  if (m_enabled && OnClick) OnClick(this);
}
