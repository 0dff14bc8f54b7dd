// TTreeNode: one node of a tree view: its text, a text it carries for the code that acts on it
// (kept as the node's own copy), and the image shown normally and when selected.
#pragma once

#include "rtl/AnsiString.h"

class QTreeWidgetItem;
class TTreeView;

class TTreeNode {
public:
  const AnsiString& Text() const { return m_text; }
  void SetText(const AnsiString& text);
  // The carried text ("" when none was given).
  const AnsiString& Data() const { return m_data; }
  void SetData(const AnsiString& data) { m_data = data; }
  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int index);
  int SelectedIndex() const { return m_selectedIndex; }
  void SetSelectedIndex(int index);

  TTreeNode* Parent() const;
  int Count() const;
  TTreeNode* Item(int index) const;
  TTreeNode* getFirstChild() const { return Count() ? Item(0) : nullptr; }
  TTreeNode* getNextSibling() const;
  int Index() const;
  int Level() const;
  bool HasChildren() const { return Count() > 0; }
  bool Expanded() const;
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool Selected() const;
  void Delete();

  TTreeView* TreeView() const { return m_view; }
  QTreeWidgetItem* Item() const { return m_item; }

private:
  friend class TTreeNodes;
  friend class TTreeView;
  TTreeNode(TTreeView* view, QTreeWidgetItem* item) : m_view(view), m_item(item) {}
  void ApplyIcon();

  TTreeView* m_view;
  QTreeWidgetItem* m_item;
  AnsiString m_text;
  AnsiString m_data;
  int m_imageIndex = 0;
  int m_selectedIndex = 0;
};
