// Page controls and their sheets.
#include "ui/TPageControl.h"

#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "rtl/Exception.h"
#include "ui/AnsiText.h"
#include "ui/EventDispatch.h"
#include "ui/TTabSheet.h"

namespace {
QString LiteralTabText(const AnsiString& caption) { return ToQString(caption).replace('&', QStringLiteral("&&")); }
}  // namespace

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner, new QTabWidget), m_tabs(static_cast<QTabWidget*>(Widget())) {
  SetBounds(0, 0, 289, 193);
  QObject::connect(m_tabs, &QTabWidget::currentChanged, m_tabs, [this](int index) {
    if (!m_fromCode && !Destroying()) UserSwitched(index);
  });
}

TPageControl::~TPageControl() {
  BeginDestroy();
  // The sheets are child controls; TWinControl destroys them and they leave m_pages.
  while (!m_pages.empty()) delete m_pages.back();
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) RaiseListIndexError(index);
  return m_pages[static_cast<std::size_t>(index)];
}

int TPageControl::TabIndexOf(const TTabSheet* sheet) const { return m_tabs->indexOf(sheet->Widget()); }

void TPageControl::AddSheet(TTabSheet* sheet) {
  m_fromCode = true;
  m_pages.push_back(sheet);
  if (sheet->TabVisible()) m_tabs->addTab(sheet->Widget(), LiteralTabText(sheet->Caption()));
  if (m_pages.size() == 1 && !m_active) m_active = sheet;  // what Qt shows anyway
  ShowActive();
  m_fromCode = false;
}

void TPageControl::RemoveSheet(TTabSheet* sheet) {
  auto it = std::find(m_pages.begin(), m_pages.end(), sheet);
  if (it == m_pages.end()) return;
  m_fromCode = true;
  m_pages.erase(it);
  int tab = TabIndexOf(sheet);
  if (tab >= 0) m_tabs->removeTab(tab);
  if (m_active == sheet) m_active = nullptr;
  ShowActive();
  m_fromCode = false;
}

void TPageControl::ShowActive() {
  bool wasFromCode = m_fromCode;
  m_fromCode = true;
  if (m_active) {
    int tab = TabIndexOf(m_active);
    if (tab >= 0) m_tabs->setCurrentIndex(tab);
  }
  m_fromCode = wasFromCode;
}

void TPageControl::SheetCaptionChanged(TTabSheet* sheet) {
  int tab = TabIndexOf(sheet);
  if (tab >= 0) m_tabs->setTabText(tab, LiteralTabText(sheet->Caption()));
}

void TPageControl::SheetTabVisibilityChanged(TTabSheet* sheet) {
  m_fromCode = true;
  int tab = TabIndexOf(sheet);
  if (sheet->TabVisible() && tab < 0) {
    int before = 0;
    for (TTabSheet* page : m_pages) {
      if (page == sheet) break;
      if (TabIndexOf(page) >= 0) ++before;
    }
    m_tabs->insertTab(before, sheet->Widget(), LiteralTabText(sheet->Caption()));
  } else if (!sheet->TabVisible() && tab >= 0) {
    m_tabs->removeTab(tab);
    if (m_active == sheet) m_active = nullptr;
  }
  ShowActive();
  m_fromCode = false;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this) return;
  m_active = page;
  ShowActive();
}

int TPageControl::ActivePageIndex() const {
  if (!m_active) return -1;
  return static_cast<int>(std::find(m_pages.begin(), m_pages.end(), m_active) - m_pages.begin());
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool GoForward) const {
  if (m_pages.empty()) return nullptr;
  int count = PageCount();
  auto it = std::find(m_pages.begin(), m_pages.end(), current);
  int start = it == m_pages.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(it - m_pages.begin());
  int i = start;
  for (int step = 0; step < count; ++step) {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    if (m_pages[static_cast<std::size_t>(i)]->TabVisible()) return m_pages[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward) {
  if (TTabSheet* next = FindNextPage(m_active, GoForward)) SetActivePage(next);
}

void TPageControl::SetMultiLine(bool multiLine) {
  m_multiLine = multiLine;
  m_tabs->setUsesScrollButtons(!multiLine);
}

void TPageControl::UserSwitched(int tabIndex) {
  TTabSheet* chosen = nullptr;
  for (TTabSheet* page : m_pages)
    if (TabIndexOf(page) == tabIndex) chosen = page;
  if (chosen == m_active) return;
  bool allow = true;
  if (OnChanging) CallHandler([&] { OnChanging(this, allow); });
  if (!allow) {
    ShowActive();
    return;
  }
  m_active = chosen;
  if (OnChange) CallHandler([this] { OnChange(this); });
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner, new QWidget) {}

TTabSheet::~TTabSheet() {
  BeginDestroy();
  if (m_pageControl) m_pageControl->RemoveSheet(this);
  m_pageControl = nullptr;
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  if (pageControl == m_pageControl) return;
  if (m_pageControl) {
    m_pageControl->RemoveSheet(this);
    TWinControl::SetParent(nullptr);
  }
  m_pageControl = pageControl;
  if (!pageControl) return;
  TWinControl::SetParent(pageControl);
  pageControl->AddSheet(this);
}

void TTabSheet::SetParent(TWinControl* parent) {
  if (auto* pageControl = dynamic_cast<TPageControl*>(parent)) {
    SetPageControl(pageControl);
    return;
  }
  SetPageControl(nullptr);
  TWinControl::SetParent(parent);
}

int TTabSheet::PageIndex() const {
  if (!m_pageControl) return -1;
  for (int i = 0; i < m_pageControl->PageCount(); ++i)
    if (m_pageControl->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetCaption(const AnsiString& caption) {
  m_caption = caption;
  if (m_pageControl) m_pageControl->SheetCaptionChanged(this);
}

void TTabSheet::SetTabVisible(bool visible) {
  m_tabVisible = visible;
  if (m_pageControl) m_pageControl->SheetTabVisibilityChanged(this);
}
