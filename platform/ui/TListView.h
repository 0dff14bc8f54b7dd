// TListView: rows with an icon and texts, shown as icons or as a report with columns.
// Selected() is null when no row is selected.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/TListColumn.h"
#include "ui/TListItems.h"
#include "ui/TWinControl.h"

class QAbstractItemView;
class QListView;
class QTreeView;
class TImageList;
class ListViewModel;

// vsIcon is the icon view in icon mode, vsSmallIcon and vsList are that view in list mode, and
// vsReport is the column view.
enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TListView : public TWinControl {
public:
  explicit TListView(TComponent* AOwner);
  ~TListView() override;

  // The rows belong to the view and live as long as it does.
  TListItems* Items() { return &m_items; }
  // Columns()->Add(), Count(), Items(i).
  class Collection {
  public:
    int Count() const { return static_cast<int>(m_columns.size()); }
    TListColumn* Items(int index) const;
    TListColumn* Add();
    void Clear();

  private:
    friend class TListView;
    // Private, so only TListView builds the one collection it holds.
    explicit Collection(TListView* view) : m_view(view) {}
    TListView* m_view;
    // Held by pointer, so a TListColumn pointer stays valid as more columns are added.
    std::vector<std::unique_ptr<TListColumn>> m_columns;
  };
  Collection* Columns() { return &m_columns; }

  TViewStyle ViewStyle() const { return m_viewStyle; }
  void SetViewStyle(TViewStyle style);
  TImageList* LargeImages() const { return m_largeImages; }
  void SetLargeImages(TImageList* images);
  TImageList* SmallImages() const { return m_smallImages; }
  void SetSmallImages(TImageList* images);
  bool ReadOnly() const { return m_readOnly; }
  // Only stored; the views are set non-editable in the constructor whatever this flag says.
  void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
  bool HideSelection() const { return m_hideSelection; }
  // Only stored here.
  void SetHideSelection(bool hide) { m_hideSelection = hide; }
  bool MultiSelect() const { return m_multiSelect; }
  void SetMultiSelect(bool multi);
  int AllocBy() const { return m_allocBy; }
  // Only stored here.
  void SetAllocBy(int count) { m_allocBy = count; }
  TListItem* Selected();
  void SetSelected(TListItem* item);
  int SelCount() const;

  // Called once for each row whose selection changes, with its new state; never called during
  // destruction.
  std::function<void(TObject* Sender, TListItem* Item, bool Selected)> OnSelectItem;

  // The view now showing, chosen by ViewStyle.
  QAbstractItemView* CurrentView() const;

protected:
  QWidget* MouseWidget() const override;

private:
  friend class TListItems;
  friend class TListItem;
  friend class TListColumn;
  void LayOutViews();
  void ColumnsChanged();

  // Owned here and deleted in the destructor body.
  ListViewModel* m_model;
  // Both views are children of the container widget.
  QTreeView* m_report;
  QListView* m_icons;
  // Each keeps only a pointer back to this view.
  TListItems m_items;
  Collection m_columns;
  TViewStyle m_viewStyle = vsIcon;
  TImageList* m_largeImages = nullptr;
  TImageList* m_smallImages = nullptr;
  bool m_readOnly = false;
  bool m_hideSelection = true;
  bool m_multiSelect = false;
  int m_allocBy = 0;
};
