// TListItems: the rows of a list view. Pointers to items stay valid while rows are added;
// deleting a row moves the rows after it up (their items then hold the next rows).
#pragma once

#include <deque>

#include "ui/TListItem.h"

class TListView;

class TListItems {
public:
  explicit TListItems(TListView* view) : m_view(view) {}

  int Count() const { return static_cast<int>(m_items.size()); }
  TListItem* Item(int index);
  TListItem* operator[](int index) { return Item(index); }
  TListItem* Add();
  void Delete(int index);
  void Clear();
  // Between the two, the view is told of the rows once, at EndUpdate.
  void BeginUpdate();
  void EndUpdate();

private:
  friend class TListItem;
  void RowChanged(int row);

  TListView* m_view;
  std::deque<TListItem> m_items;
  int m_updating = 0;
};
