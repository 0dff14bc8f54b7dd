// TTreeView: a tree of nodes with images. Selected() is null when no node is selected.
// OnChange runs when the user selects another node. Nodes wider than the view scroll it sideways.
#pragma once

#include <functional>

#include "ui/TTreeNodes.h"
#include "ui/TWinControl.h"

class QTreeWidget;
class TImageList;
class TTreeNode;

class TTreeView : public TWinControl {
public:
  explicit TTreeView(TComponent* AOwner);
  ~TTreeView() override;

  TTreeNodes* Items() { return &m_items; }
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* node);
  TImageList* Images() const { return m_images; }
  void SetImages(TImageList* images);
  TImageList* StateImages() const { return m_stateImages; }
  void SetStateImages(TImageList* images) { m_stateImages = images; }
  bool ReadOnly() const { return m_readOnly; }
  void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
  void FullExpand();
  void FullCollapse();

  std::function<void(TObject* Sender, TTreeNode* Node)> OnChange;

  QTreeWidget* TreeWidget() const { return m_tree; }

protected:
  QWidget* MouseWidget() const override;

private:
  friend class TTreeNode;
  QTreeWidget* m_tree;
  TTreeNodes m_items;
  TImageList* m_images = nullptr;
  TImageList* m_stateImages = nullptr;
  bool m_readOnly = false;
};
