// TListBox: a list of strings. ItemIndex is -1 when nothing is selected; OnClick runs when the
// user changes the selection.
#pragma once

#include <memory>

#include "ui/TStrings.h"
#include "ui/TWinControl.h"

class QListWidget;

class TListBox : public TWinControl {
public:
  explicit TListBox(TComponent* AOwner);
  ~TListBox() override;

  TStrings* Items() { return m_items.get(); }
  const TStrings* Items() const { return m_items.get(); }
  int ItemIndex() const;
  void SetItemIndex(int index);
  bool MultiSelect() const { return m_multiSelect; }
  void SetMultiSelect(bool multi);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  int ItemHeight() const { return m_itemHeight; }
  void SetItemHeight(int height);
  int TopIndex() const;
  void Clear() { m_items->Clear(); }

  QListWidget* ListWidget() const { return m_list; }

protected:
  QWidget* MouseWidget() const override;

private:
  QListWidget* m_list;
  std::unique_ptr<TStrings> m_items;
  bool m_multiSelect = false;
  int m_itemHeight = 13;
};
