// TListColumn: a column of a list view in report style.
#pragma once

#include "rtl/AnsiString.h"

class TListView;

class TListColumn {
public:
  TListColumn(TListView* view, int index) : m_view(view), m_index(index) {}
  const AnsiString& Caption() const { return m_caption; }
  void SetCaption(const AnsiString& caption);
  int Width() const { return m_width; }
  void SetWidth(int width);
  int Index() const { return m_index; }

private:
  TListView* m_view;
  int m_index;
  AnsiString m_caption;
  int m_width = 50;
};
