// TListItem: one row of a list view: its caption (first column), sub-items (the other columns)
// and image. Rows are stored compactly so that a list view holds a million of them.
#pragma once

#include "rtl/AnsiString.h"
#include "ui/TStrings.h"

class TListItems;

class TListItem {
public:
  TListItem(TListItems* owner, int index) : m_owner(owner), m_index(index), m_subItems(this) {}
  TListItem(const TListItem&) = delete;
  TListItem& operator=(const TListItem&) = delete;

  AnsiString Caption() const;
  void SetCaption(const AnsiString& caption);
  TStrings* SubItems() { return &m_subItems; }
  const TStrings* SubItems() const { return &m_subItems; }
  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int index);
  int Index() const { return m_index; }
  bool Selected() const;
  void SetSelected(bool selected);
  // The text of column `column` (0: the caption), "" past the sub-items.
  AnsiString ColumnText(int column) const;

private:
  friend class TListItems;
  class SubItemStrings : public TStrings {
  public:
    explicit SubItemStrings(TListItem* item) : m_item(item) {}
    int Count() const override;
    AnsiString Strings(int index) const override;
    void SetString(int index, const AnsiString& s) override;
    void Insert(int index, const AnsiString& s) override;
    void Delete(int index) override;
    void Clear() override;

  private:
    TListItem* m_item;
  };

  // The texts, caption first, each ended by a NUL byte.
  std::size_t FieldStart(int field) const;
  int FieldCount() const;
  void SetField(int field, const AnsiString& text);
  void InsertField(int field, const AnsiString& text);
  void EraseField(int field);
  void Changed();

  TListItems* m_owner;
  int m_index;
  int m_imageIndex = -1;
  std::string m_fields = std::string(1, '\0');
  SubItemStrings m_subItems;
};
