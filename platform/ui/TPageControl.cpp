// Page controls and their sheets.
#include "ui/TPageControl.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"
#include "ui/TTabSheet.h"

namespace {
// Qt treats a single '&' in tab text as a mnemonic marker and hides it, so each '&' is doubled to
// show the caption as written: "A&B" becomes "A&&B" and displays as "A&B".
QString LiteralTabText(const AnsiString& caption) { return ToQString(caption).replace('&', QStringLiteral("&&")); }

// A tab bar that, when it is told to, lays its tabs out in as many rows as the width needs, as a
// multi-line page control does: Qt's own bar has one row only. The row of the current tab lies
// next to the pages; the tabs of a row share its whole width.
class RowTabBar : public QTabBar {
public:
  RowTabBar() {
    // In multi-row mode a new current tab can move another row next to the pages, so the bar's
    // geometry is asked for again.
    connect(this, &QTabBar::currentChanged, this, [this] {
      if (m_multiRow) updateGeometry();
    });
  }

  // Scroll buttons are turned off in multi-row mode because every tab gets a place in some row;
  // updateGeometry lets the parent ask for the new height and update repaints.
  void SetMultiRow(bool multiRow) {
    m_multiRow = multiRow;
    setUsesScrollButtons(!multiRow);
    updateGeometry();
    update();
  }
  bool MultiRow() const { return m_multiRow; }

  // Where tab `index` is drawn, in the bar's coordinates.
  QRect DrawnTabRect(int index) const {
    // Single-row mode keeps Qt's own layout; multi-row mode recomputes the rectangles at the bar's
    // current width, and an index outside the tabs gives an empty QRect.
    if (!m_multiRow) return tabRect(index);
    std::vector<QRect> rects = RowRects(width());
    return index >= 0 && index < static_cast<int>(rects.size()) ? rects[static_cast<std::size_t>(index)] : QRect();
  }

  // The width all tabs need side by side.
  int OneRowWidth() const {
    // Sum of the preferred tab widths with no scrolling or stretching, e.g. tabs of 60, 80 and 70
    // give 210.
    int width = 0;
    for (int i = 0; i < count(); ++i) width += tabSizeHint(i).width();
    return width;
  }

  QSize sizeHint() const override {
    if (!m_multiRow) return QTabBar::sizeHint();
    // Preferred height is the number of rows at the width the parent offers times the tallest
    // tab's height.
    return {OneRowWidth(), RowCount(AvailableWidth()) * RowHeight()};
  }
  QSize minimumSizeHint() const override {
    if (!m_multiRow) return QTabBar::minimumSizeHint();
    // A minimum width of 0 lets the bar shrink to any width, since narrower widths only add rows.
    return {0, RowCount(AvailableWidth()) * RowHeight()};
  }

protected:
  void paintEvent(QPaintEvent* event) override {
    if (!m_multiRow) {
      QTabBar::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    std::vector<QRect> rects = RowRects(width());
    // The current tab last, so that it is drawn over its neighbours.
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < count(); ++i) {
        // Pass 0 draws every tab except the current one and pass 1 draws only the current one.
        if ((i == currentIndex()) != (pass == 1)) continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.rect = rects[static_cast<std::size_t>(i)];
        // The hover state is cleared, so no tab is drawn highlighted under the mouse in this
        // layout.
        option.state &= ~QStyle::State_MouseOver;
        painter.drawControl(QStyle::CE_TabBarTab, option);
      }
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!m_multiRow) {
      QTabBar::mousePressEvent(event);
      return;
    }
    // Hit-testing uses the drawn rectangles, and only a left press selects. The event is accepted
    // without reaching QTabBar, which would test against its own one-row positions.
    std::vector<QRect> rects = RowRects(width());
    for (int i = 0; i < count(); ++i)
      if (event->button() == Qt::LeftButton && rects[static_cast<std::size_t>(i)].contains(event->position().toPoint()))
        setCurrentIndex(i);
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // In multi-row mode moves and releases are swallowed, so QTabBar starts no tab dragging or
    // selection of its own.
    if (!m_multiRow) QTabBar::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!m_multiRow) QTabBar::mouseReleaseEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QTabBar::resizeEvent(event);
    // The row count depends on the width, so each resize asks for the height again.
    if (m_multiRow) updateGeometry();
  }

private:
  // The bar's own width follows its size hint, so the parent's width decides how many rows are
  // needed; with no parent the bar's own width is used.
  int AvailableWidth() const { return parentWidget() ? parentWidget()->width() : width(); }
  int RowHeight() const {
    int height = 0;
    // Every row is as tall as the tallest tab; with no tabs the height is 0.
    for (int i = 0; i < count(); ++i) height = std::max(height, tabSizeHint(i).height());
    return height;
  }
  // The tabs of each row, first to last, in the order the rows come.
  std::vector<std::vector<int>> Rows(int width) const {
    // Starts with one empty row, so an empty bar yields one empty row; RowCount reports 0 for that
    // case.
    std::vector<std::vector<int>> rows(1);
    int x = 0;
    for (int i = 0; i < count(); ++i) {
      int tab = tabSizeHint(i).width();
      // A tab starts a new row only when the current row already has tabs, so a tab wider than the
      // whole width sits alone in its row. With width 150 and tabs 60, 80, 70: 60+80=140 fits,
      // 140+70 does not, giving rows {0,1} and {2}.
      if (x > 0 && x + tab > width) {
        rows.emplace_back();
        x = 0;
      }
      rows.back().push_back(i);
      x += tab;
    }
    return rows;
  }
  int RowCount(int width) const { return count() == 0 ? 0 : static_cast<int>(Rows(width).size()); }
  std::vector<QRect> RowRects(int width) const {
    std::vector<std::vector<int>> rows = Rows(width);
    // The current tab's row moves next to the pages.
    auto current = std::find_if(rows.begin(), rows.end(), [this](const std::vector<int>& row) {
      return std::find(row.begin(), row.end(), currentIndex()) != row.end();
    });
    // Rotating moves the current tab's row to the last place, drawn lowest: rows A, B, C with the
    // current tab in A become B, C, A.
    if (current != rows.end()) std::rotate(current, current + 1, rows.end());
    std::vector<QRect> rects(static_cast<std::size_t>(count()));
    const int height = RowHeight();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      int used = 0;
      for (int i : rows[r]) used += tabSizeHint(i).width();
      // A row of several rows is stretched over the whole width.
      int spare = rows.size() > 1 ? std::max(0, width - used) : 0;
      int x = 0;
      for (std::size_t k = 0; k < rows[r].size(); ++k) {
        int i = rows[r][k];
        // Spare pixels are split evenly and the first spare % n tabs get one more. At width 150,
        // row {0,1} uses 140, so 5 each gives 65 and 85; a spare of 7 over two tabs gives 4 and 3.
        // A lone single row keeps its natural widths.
        int share =
            spare / static_cast<int>(rows[r].size()) + (static_cast<int>(k) < spare % static_cast<int>(rows[r].size()));
        int tab = tabSizeHint(i).width() + share;
        rects[static_cast<std::size_t>(i)] = QRect(x, static_cast<int>(r) * height, tab, height);
        x += tab;
      }
    }
    return rects;
  }

  bool m_multiRow = false;
};

// Qt lets only a tab widget's own subclass choose its tab bar.
class PageControlWidget : public QTabWidget {
public:
  PageControlWidget() : m_bar(new RowTabBar) { setTabBar(m_bar); }
  RowTabBar* Bar() const { return m_bar; }

protected:
  void resizeEvent(QResizeEvent* event) override {
    // The number of rows follows the width: the bar's height is asked again.
    if (m_bar->MultiRow()) m_bar->updateGeometry();
    QTabWidget::resizeEvent(event);
  }

private:
  RowTabBar* m_bar;
};

// The cast holds only for the tab widget of a TPageControl, which the constructor always creates
// as a PageControlWidget.
RowTabBar* BarOf(QTabWidget* tabs) { return static_cast<PageControlWidget*>(tabs)->Bar(); }
}  // namespace

TPageControl::TPageControl(TComponent* AOwner)
    : TWinControl(AOwner, new PageControlWidget), m_tabs(static_cast<QTabWidget*>(Widget())) {
  SetBounds(0, 0, 289, 193);
  // Changes made by this class set m_fromCode, and changes during destruction are ignored, so only
  // a user's switch reaches UserSwitched.
  QObject::connect(m_tabs, &QTabWidget::currentChanged, m_tabs, [this](int index) {
    if (!m_fromCode && !Destroying()) UserSwitched(index);
  });
}

TPageControl::~TPageControl() {
  // Marking destruction first makes the currentChanged signals raised while tabs are removed get
  // ignored.
  BeginDestroy();
  // The sheets are child controls; TWinControl destroys them and they leave m_pages.
  while (!m_pages.empty()) delete m_pages.back();
}

TTabSheet* TPageControl::Pages(int index) const {
  // Out-of-range indexes go to RaiseListIndexError before the vector is read.
  if (index < 0 || index >= PageCount()) RaiseListIndexError(index);
  return m_pages[static_cast<std::size_t>(index)];
}

// QTabWidget::indexOf gives -1 for a sheet whose tab is hidden, so page indexes and tab indexes
// can differ.
int TPageControl::TabIndexOf(const TTabSheet* sheet) const { return m_tabs->indexOf(sheet->Widget()); }

void TPageControl::AddSheet(TTabSheet* sheet) {
  // addTab can emit currentChanged when the first tab appears; the flag keeps that from counting
  // as a user switch.
  m_fromCode = true;
  m_pages.push_back(sheet);
  // Every sheet joins m_pages in order, but only a sheet with a visible tab gets a tab.
  if (sheet->TabVisible()) m_tabs->addTab(sheet->Widget(), LiteralTabText(sheet->Caption()));
  if (m_pages.size() == 1 && !m_active) m_active = sheet;  // what Qt shows anyway
  ShowActive();
  m_fromCode = false;
}

void TPageControl::RemoveSheet(TTabSheet* sheet) {
  auto it = std::find(m_pages.begin(), m_pages.end(), sheet);
  // A sheet that is not one of the pages is ignored.
  if (it == m_pages.end()) return;
  m_fromCode = true;
  m_pages.erase(it);
  int tab = TabIndexOf(sheet);
  if (tab >= 0) m_tabs->removeTab(tab);
  // Removing the active page leaves none active. ShowActive then does nothing, whatever tab Qt
  // moves to.
  if (m_active == sheet) m_active = nullptr;
  ShowActive();
  m_fromCode = false;
}

void TPageControl::ShowActive() {
  // The previous flag is restored rather than cleared, because callers such as AddSheet have
  // already set it and clear it themselves.
  bool wasFromCode = m_fromCode;
  m_fromCode = true;
  if (m_active) {
    int tab = TabIndexOf(m_active);
    // An active sheet with no visible tab leaves Qt's current tab as it is.
    if (tab >= 0) m_tabs->setCurrentIndex(tab);
  }
  m_fromCode = wasFromCode;
}

void TPageControl::SheetCaptionChanged(TTabSheet* sheet) {
  int tab = TabIndexOf(sheet);
  // A hidden sheet's tab text is not updated here; insertTab reads the caption again when the tab
  // is shown.
  if (tab >= 0) m_tabs->setTabText(tab, LiteralTabText(sheet->Caption()));
}

void TPageControl::SheetTabVisibilityChanged(TTabSheet* sheet) {
  m_fromCode = true;
  int tab = TabIndexOf(sheet);
  if (sheet->TabVisible() && tab < 0) {
    // The tab goes after the tabs of earlier pages, so tab order follows page order. With pages A
    // (shown), B (hidden), C (shown), showing B gives before = 1, between A and C.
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
  // Showing a tab that already shows, or hiding one already hidden, changes nothing but
  // re-selecting the active tab.
  ShowActive();
  m_fromCode = false;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // Sheets of another page control are ignored; nullptr is accepted and clears the active page
  // without moving Qt's tab. No OnChange is sent, since ShowActive marks the switch as coming from
  // code.
  if (page && page->PageControl() != this) return;
  m_active = page;
  ShowActive();
}

int TPageControl::ActivePageIndex() const {
  if (!m_active) return -1;
  // Returns the active page's position in m_pages, which counts hidden pages too; -1 when none is
  // active.
  return static_cast<int>(std::find(m_pages.begin(), m_pages.end(), m_active) - m_pages.begin());
}

void TPageControl::SetActivePageIndex(int index) {
  // An index out of range clears the active page rather than raising.
  SetActivePage(index >= 0 && index < PageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool GoForward) const {
  if (m_pages.empty()) return nullptr;
  int count = PageCount();
  auto it = std::find(m_pages.begin(), m_pages.end(), current);
  // When current is not a page, forward starts at the last index, so the first step wraps to 0,
  // and backward starts at 0, so the first step goes to count-1.
  int start = it == m_pages.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(it - m_pages.begin());
  int i = start;
  // At most count steps visit every page once, the current page last, so a lone visible page
  // returns itself; pages with hidden tabs are skipped, and with none visible the result is
  // nullptr. With count 3 and current at 2, forward tries 0 first.
  for (int step = 0; step < count; ++step) {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    if (m_pages[static_cast<std::size_t>(i)]->TabVisible()) return m_pages[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward) {
  // When no page has a visible tab, the active page stays as it is.
  if (TTabSheet* next = FindNextPage(m_active, GoForward)) SetActivePage(next);
}

void TPageControl::SetMultiLine(bool multiLine) {
  m_multiLine = multiLine;
  BarOf(m_tabs)->SetMultiRow(multiLine);
}

TRect TPageControl::TabRect(int tabIndex) const {
  QRect rect = BarOf(m_tabs)->DrawnTabRect(tabIndex);
  // QRect's right() is left+width-1, so 1 is added to get an exclusive TRect edge: a tab at x 0
  // and 65 wide gives Left 0 and Right 65. tabIndex counts visible tabs, not pages.
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

int TPageControl::TabsWidth() const { return BarOf(m_tabs)->OneRowWidth(); }

void TPageControl::UserSwitched(int tabIndex) {
  TTabSheet* chosen = nullptr;
  // Qt's tab index is mapped back to its sheet through the pages; no match leaves chosen as
  // nullptr.
  for (TTabSheet* page : m_pages)
    if (TabIndexOf(page) == tabIndex) chosen = page;
  // A switch to the page that is already active sends no events.
  if (chosen == m_active) return;
  bool allow = true;
  if (OnChanging) CallHandler([&] { OnChanging(this, allow); });
  if (!allow) {
    // A refused switch puts Qt back on the active page's tab; ShowActive sets m_fromCode, so that
    // move does not come back here.
    ShowActive();
    return;
  }
  // ActivePage changes only after OnChanging allows it and before OnChange, so the OnChange
  // handler sees the new page.
  m_active = chosen;
  if (OnChange) CallHandler([this] { OnChange(this); });
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner, new QWidget) {}

TTabSheet::~TTabSheet() {
  BeginDestroy();
  // Removing itself drops the sheet's tab and its entry in m_pages; this is how ~TPageControl's
  // loop shrinks the list.
  if (m_pageControl) m_pageControl->RemoveSheet(this);
  m_pageControl = nullptr;
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  // The sheet leaves the old control and loses its parent before it joins the new one, and is
  // parented before AddSheet puts its widget into a tab.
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
  // A page-control parent goes through SetPageControl; any other parent first takes the sheet out
  // of its page control and then parents it normally.
  if (auto* pageControl = dynamic_cast<TPageControl*>(parent)) {
    SetPageControl(pageControl);
    return;
  }
  SetPageControl(nullptr);
  TWinControl::SetParent(parent);
}

int TTabSheet::PageIndex() const {
  if (!m_pageControl) return -1;
  // Linear search through the control's pages, counting hidden ones; -1 when the sheet belongs to
  // no page control.
  for (int i = 0; i < m_pageControl->PageCount(); ++i)
    if (m_pageControl->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetCaption(const AnsiString& caption) {
  // The caption is kept even without a page control and goes to the tab once the sheet joins one.
  m_caption = caption;
  if (m_pageControl) m_pageControl->SheetCaptionChanged(this);
}

void TTabSheet::SetTabVisible(bool visible) {
  // The flag is kept without a page control; with one, the tab is inserted or removed at once.
  m_tabVisible = visible;
  if (m_pageControl) m_pageControl->SheetTabVisibilityChanged(this);
}
