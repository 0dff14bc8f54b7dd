// TTreeNodes: the nodes of a tree view (its Items).
#pragma once

#include "rtl/AnsiString.h"

class TTreeNode;
class TTreeView;
class QTreeWidgetItem;

class TTreeNodes {
public:
  explicit TTreeNodes(TTreeView* view) : m_view(view) {}

  // A new last sibling of sibling (null: a new last top-level node).
  TTreeNode* Add(TTreeNode* sibling, const AnsiString& text);
  TTreeNode* AddFirst(TTreeNode* sibling, const AnsiString& text);
  // A new last child of parent (null: top level).
  TTreeNode* AddChild(TTreeNode* parent, const AnsiString& text);
  TTreeNode* AddChildFirst(TTreeNode* parent, const AnsiString& text);
  // A new node before node, as its sibling.
  TTreeNode* Insert(TTreeNode* node, const AnsiString& text);
  // Every node counted, children included.
  int Count() const;
  TTreeNode* GetFirstNode() const;
  void Delete(TTreeNode* node);
  void Clear();
  void BeginUpdate();
  void EndUpdate();

  static TTreeNode* NodeOf(const QTreeWidgetItem* item);

private:
  TTreeNode* Make(QTreeWidgetItem* parent, int index, const AnsiString& text);
  TTreeView* m_view;
};
