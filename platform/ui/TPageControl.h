// TPageControl: tabbed pages. Switching pages from code sends no OnChange; a user's switch
// sends OnChanging (which may refuse) and OnChange. Removing the active page leaves no page
// active until the code selects one (SelectNextPage or ActivePage), whatever Qt shows meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "ui/TWinControl.h"

class QTabWidget;
class TTabSheet;

class TPageControl : public TWinControl {
public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return m_active; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  int TabIndex() const { return ActivePageIndex(); }
  // The page after (GoForward) or before the active one, wrapping around; from no active page
  // forward gives the first page and backward the last.
  void SelectNextPage(bool GoForward);
  TTabSheet* FindNextPage(TTabSheet* current, bool GoForward) const;
  // Multi-line: the tabs take as many rows as the control's width needs (the current tab's row
  // next to the pages); otherwise one row that scrolls.
  bool MultiLine() const { return m_multiLine; }
  void SetMultiLine(bool multiLine);
  // Where the tab of a shown page is drawn, in the tab bar's coordinates.
  TRect TabRect(int tabIndex) const;
  // The width the tabs need side by side.
  int TabsWidth() const;

  TNotifyEvent OnChange;
  std::function<void(TObject* Sender, bool& AllowChange)> OnChanging;

  QTabWidget* TabWidget() const { return m_tabs; }

private:
  friend class TTabSheet;
  void AddSheet(TTabSheet* sheet);
  void RemoveSheet(TTabSheet* sheet);
  void SheetCaptionChanged(TTabSheet* sheet);
  void SheetTabVisibilityChanged(TTabSheet* sheet);
  void ShowActive();
  void UserSwitched(int tabIndex);
  int TabIndexOf(const TTabSheet* sheet) const;

  QTabWidget* m_tabs;
  std::vector<TTabSheet*> m_pages;
  TTabSheet* m_active = nullptr;
  bool m_fromCode = false;
  bool m_multiLine = false;
};
