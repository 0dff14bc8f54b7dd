// Tree views and their nodes.
#include "ui/TTreeView.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <memory>

#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"
#include "ui/TImageList.h"
#include "ui/TTreeNode.h"

namespace {
// A tree item that owns its node, so deleting items (and with them their children) frees nodes.
class NodeItem : public QTreeWidgetItem {
public:
  // NodeOf casts every item in the tree to NodeItem, so items must be created only through Make;
  // the node dies with its item.
  std::unique_ptr<TTreeNode> node;
};
}  // namespace

// ---- TTreeNode

void TTreeNode::SetText(const AnsiString& text) {
  m_text = text;
  // Column 0 is the tree's only column.
  m_item->setText(0, ToQString(text));
}

void TTreeNode::SetImageIndex(int index) {
  m_imageIndex = index;
  ApplyIcon();
}

void TTreeNode::SetSelectedIndex(int index) {
  m_selectedIndex = index;
  ApplyIcon();
}

void TTreeNode::ApplyIcon() {
  // With no image list the icon is cleared, which SetImages(nullptr) relies on.
  TImageList* images = m_view->Images();
  if (!images) {
    m_item->setIcon(0, QIcon());
    return;
  }
  // The normal icon comes from ImageIndex; the selected image is added only when the list yields
  // one for SelectedIndex.
  QIcon icon = images->Icon(m_imageIndex);
  QImage selected = images->Image(m_selectedIndex);
  if (!selected.isNull()) icon.addPixmap(QPixmap::fromImage(selected), QIcon::Selected);
  m_item->setIcon(0, icon);
}

TTreeNode* TTreeNode::Parent() const { return TTreeNodes::NodeOf(m_item->parent()); }
int TTreeNode::Count() const { return m_item->childCount(); }

TTreeNode* TTreeNode::Item(int index) const {
  // Out-of-range indexes raise the same list index error as the other lists.
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return TTreeNodes::NodeOf(m_item->child(index));
}

int TTreeNode::Index() const {
  QTreeWidgetItem* parent = m_item->parent();
  // Top-level items have no parent item, so their index comes from the tree widget.
  return parent ? parent->indexOfChild(m_item) : m_item->treeWidget()->indexOfTopLevelItem(m_item);
}

TTreeNode* TTreeNode::getNextSibling() const {
  QTreeWidgetItem* parent = m_item->parent();
  int next = Index() + 1;
  // The last child of its parent has no next sibling and gives null.
  if (parent) return next < parent->childCount() ? TTreeNodes::NodeOf(parent->child(next)) : nullptr;
  QTreeWidget* tree = m_item->treeWidget();
  return next < tree->topLevelItemCount() ? TTreeNodes::NodeOf(tree->topLevelItem(next)) : nullptr;
}

int TTreeNode::Level() const {
  int level = 0;
  // Top-level nodes are level 0, their children 1, and so on.
  for (QTreeWidgetItem* p = m_item->parent(); p; p = p->parent()) ++level;
  return level;
}

bool TTreeNode::Expanded() const { return m_item->isExpanded(); }

// The recursion through Item(i) reaches every descendant.
void TTreeNode::Expand(bool recurse) {
  m_item->setExpanded(true);
  if (recurse)
    for (int i = 0; i < Count(); ++i) Item(i)->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
  m_item->setExpanded(false);
  if (recurse)
    for (int i = 0; i < Count(); ++i) Item(i)->Collapse(true);
}

bool TTreeNode::Selected() const { return m_item->isSelected(); }

void TTreeNode::Delete() { m_view->Items()->Delete(this); }

// ---- TTreeNodes

TTreeNode* TTreeNodes::NodeOf(const QTreeWidgetItem* item) {
  // A null item gives null, so Parent() of a top-level node is null.
  return item ? static_cast<const NodeItem*>(item)->node.get() : nullptr;
}

TTreeNode* TTreeNodes::Make(QTreeWidgetItem* parent, int index, const AnsiString& text) {
  auto* item = new NodeItem;
  item->node.reset(new TTreeNode(m_view, item));
  // Blocking signals keeps insertions made from code from firing currentItemChanged and so
  // OnChange.
  QSignalBlocker block(m_view->TreeWidget());
  // An index of -1 appends after the existing children or top-level items.
  if (parent)
    parent->insertChild(index < 0 ? parent->childCount() : index, item);
  else
    m_view->TreeWidget()->insertTopLevelItem(index < 0 ? m_view->TreeWidget()->topLevelItemCount() : index, item);
  item->node->SetText(text);
  // The icon comes from the view's current image list, so nodes added before SetImages are updated
  // by it.
  item->node->ApplyIcon();
  return item->node.get();
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const AnsiString& text) {
  // A top-level sibling has no parent item, so the new node is also top-level.
  return Make(sibling ? sibling->Item()->parent() : nullptr, -1, text);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const AnsiString& text) {
  return Make(sibling ? sibling->Item()->parent() : nullptr, 0, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const AnsiString& text) {
  return Make(parent ? parent->Item() : nullptr, -1, text);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const AnsiString& text) {
  return Make(parent ? parent->Item() : nullptr, 0, text);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* node, const AnsiString& text) {
  if (!node) return Add(nullptr, text);
  // Inserting at node's own index puts the new node before it and moves node down by one.
  return Make(node->Item()->parent(), node->Index(), text);
}

int TTreeNodes::Count() const {
  int count = 0;
  // The iterator walks every item, children included, so this costs time in proportion to the
  // tree's size.
  QTreeWidgetItemIterator it(m_view->TreeWidget());
  for (; *it; ++it) ++count;
  return count;
}

TTreeNode* TTreeNodes::GetFirstNode() const {
  QTreeWidget* tree = m_view->TreeWidget();
  return tree->topLevelItemCount() ? NodeOf(tree->topLevelItem(0)) : nullptr;
}

void TTreeNodes::Delete(TTreeNode* node) {
  if (!node) return;
  QSignalBlocker block(m_view->TreeWidget());
  // Deleting the item frees its node and all descendant items and nodes; node is dangling
  // afterwards.
  delete node->Item();
}

void TTreeNodes::Clear() {
  QSignalBlocker block(m_view->TreeWidget());
  // Clearing deletes every item and with them every node.
  m_view->TreeWidget()->clear();
}

// There is no nesting count: the first EndUpdate turns updates back on.
void TTreeNodes::BeginUpdate() { m_view->TreeWidget()->setUpdatesEnabled(false); }
void TTreeNodes::EndUpdate() { m_view->TreeWidget()->setUpdatesEnabled(true); }

// ---- TTreeView

TTreeView::TTreeView(TComponent* AOwner)
    : TWinControl(AOwner, new QTreeWidget), m_tree(static_cast<QTreeWidget*>(Widget())), m_items(this) {
  m_tree->setHeaderHidden(true);
  m_tree->setColumnCount(1);
  // A node wider than the view scrolls it sideways, as the system's tree view does, instead of
  // being cut off at the view's width.
  m_tree->header()->setStretchLastSection(false);
  // The column sized to its contents grows wider than the viewport for long text, which brings up
  // the horizontal scroll bar, scrolled pixel by pixel.
  m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  m_tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
  // Mouse events arrive on the viewport, which is also what MouseWidget returns.
  HookWidget(m_tree->viewport());
  SetClicksFromMouse(true);
  SetBounds(0, 0, 121, 97);
  QObject::connect(m_tree, &QTreeWidget::currentItemChanged, m_tree, [this](QTreeWidgetItem* current) {
    // current is null when no item becomes current, so OnChange can receive a null node.
    if (OnChange && !Destroying()) CallHandler([&] { OnChange(this, TTreeNodes::NodeOf(current)); });
  });
}

TTreeView::~TTreeView() {
  BeginDestroy();
  // Signals are blocked so clearing sends no OnChange to a view being destroyed; all nodes are
  // freed here.
  QSignalBlocker block(m_tree);
  m_tree->clear();
}

QWidget* TTreeView::MouseWidget() const { return m_tree->viewport(); }

TTreeNode* TTreeView::Selected() const {
  QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
  return selected.isEmpty() ? nullptr : TTreeNodes::NodeOf(selected.front());
}

void TTreeView::SetSelected(TTreeNode* node) {
  // Selection from code runs no OnChange; a null node leaves nothing selected or current.
  QSignalBlocker block(m_tree);
  m_tree->clearSelection();
  m_tree->setCurrentItem(node ? node->Item() : nullptr);
  if (node) node->Item()->setSelected(true);
}

void TTreeView::SetImages(TImageList* images) {
  m_images = images;
  QTreeWidgetItemIterator it(m_tree);
  // Every node's icon is rebuilt from the new list, or cleared when it is null.
  for (; *it; ++it) TTreeNodes::NodeOf(*it)->ApplyIcon();
}

void TTreeView::FullExpand() { m_tree->expandAll(); }
void TTreeView::FullCollapse() { m_tree->collapseAll(); }
