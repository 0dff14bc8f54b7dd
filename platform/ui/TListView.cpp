// List views: the compact row store, its Qt model and the two views over it.
#include "ui/TListView.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"
#include "ui/ResizeNotifier.h"
#include "ui/TImageList.h"

// The rows as Qt sees them; it reads the items directly, nothing is copied.
class ListViewModel : public QAbstractTableModel {
public:
  // Keeps only the view pointer: every call reads the view's rows and columns live, so the rows
  // must not change without the matching begin/end notification below.
  explicit ListViewModel(TListView* view) : m_view(view) {}
  // A flat table: only the invisible root has rows.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_view->Items()->Count(); }
  int columnCount(const QModelIndex& parent) const override {
    // At least one column, so a view with no columns still shows each item's caption in column 0.
    return parent.isValid() ? 0 : std::max(1, m_view->Columns()->Count());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    TListItem* item = m_view->Items()->Item(index.row());
    // Columns past an item's sub-items show as empty text, as ColumnText returns "" there.
    if (role == Qt::DisplayRole) return ToQString(item->ColumnText(index.column()));
    if (role == Qt::DecorationRole && index.column() == 0) {
      // Icons come from LargeImages in icon style and SmallImages in the other three styles. Only
      // column 0 carries one, and a missing list or a negative ImageIndex gives no icon.
      TImageList* images = m_view->ViewStyle() == vsIcon ? m_view->LargeImages() : m_view->SmallImages();
      if (images && item->ImageIndex() >= 0) return images->Icon(item->ImageIndex());
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // Only horizontal captions exist; a section past the columns, such as the single column shown
    // when there are none, stays blank.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= m_view->Columns()->Count()) return {};
    return ToQString(m_view->Columns()->Items(section)->Caption());
  }
  // Each begin call must come before the items change and its end call after; TListItems pairs
  // them around a single row.
  void BeginAppend(int row) { beginInsertRows(QModelIndex(), row, row); }
  void EndAppend() { endInsertRows(); }
  void BeginRemove(int row) { beginRemoveRows(QModelIndex(), row, row); }
  void EndRemove() { endRemoveRows(); }
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  // Repaints every column of the row, e.g. columns 0 to 2 when there are three columns.
  void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount(QModelIndex()) - 1)); }
  // With no columns the range is 0 to 0.
  void HeaderChanged() { emit headerDataChanged(Qt::Horizontal, 0, std::max(0, m_view->Columns()->Count() - 1)); }

private:
  TListView* m_view;
};

namespace {
using ListViewWidget = ResizeNotifier<QWidget>;
}

// ---- TListItem

std::size_t TListItem::FieldStart(int field) const {
  // Skips `field` NUL terminators. E.g. for "ab\0c\0\0" (caption "ab", sub-items "c" and ""),
  // field 2 steps to 3 and then to 5.
  std::size_t at = 0;
  for (int i = 0; i < field; ++i) at = m_fields.find('\0', at) + 1;
  return at;
}

// Each field ends with a NUL, so the NUL count is the field count. The initial single NUL is an
// empty caption with no sub-items.
int TListItem::FieldCount() const { return static_cast<int>(std::count(m_fields.begin(), m_fields.end(), '\0')); }

AnsiString TListItem::ColumnText(int column) const {
  // A negative column, or one past the last field, reads as empty.
  if (column < 0 || column >= FieldCount()) return AnsiString();
  std::size_t start = FieldStart(column);
  // The text up to the field's own NUL; in the example above, column 1 is substr(3, 1), which is
  // "c".
  return m_fields.substr(start, m_fields.find('\0', start) - start);
}

void TListItem::SetField(int field, const AnsiString& text) {
  std::size_t start = FieldStart(field);
  // Only the text is replaced and its NUL stays. c_str() cuts the new text at any embedded NUL, so
  // the text cannot split the field.
  m_fields.replace(start, m_fields.find('\0', start) - start, text.c_str());
  Changed();
}

void TListItem::InsertField(int field, const AnsiString& text) {
  // The text and its terminator go in at the start of the field now at that position, which moves
  // that field and the later ones one place on.
  m_fields.insert(FieldStart(field), AnsiString(text.c_str()) + '\0');
  Changed();
}

void TListItem::EraseField(int field) {
  std::size_t start = FieldStart(field);
  // Removes the text together with its NUL, so the field count falls by one.
  m_fields.erase(start, m_fields.find('\0', start) - start + 1);
  Changed();
}

// Reports by m_index, which TListItems keeps equal to the item's row.
void TListItem::Changed() { m_owner->RowChanged(m_index); }

AnsiString TListItem::Caption() const { return ColumnText(0); }
void TListItem::SetCaption(const AnsiString& caption) { SetField(0, caption); }

void TListItem::SetImageIndex(int index) {
  m_imageIndex = index;
  Changed();
}

bool TListItem::Selected() const {
  QAbstractItemView* view = m_owner->m_view->CurrentView();
  // Both views share one selection model, so the result is the same whichever view is showing.
  return view->selectionModel()->isRowSelected(m_index, QModelIndex());
}

void TListItem::SetSelected(bool selected) {
  QAbstractItemView* view = m_owner->m_view->CurrentView();
  QModelIndex index = view->model()->index(m_index, 0);
  // The Rows flag selects every column of the row, to match the views' whole-row selection.
  view->selectionModel()->select(
      index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
  // Makes the row current without touching the selection.
  if (selected) view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// Field 0 is the caption, so sub-item i is field i + 1.
int TListItem::SubItemStrings::Count() const { return m_item->FieldCount() - 1; }

AnsiString TListItem::SubItemStrings::Strings(int index) const {
  CheckIndex(index);
  return m_item->ColumnText(index + 1);
}

void TListItem::SubItemStrings::SetString(int index, const AnsiString& s) {
  CheckIndex(index);
  m_item->SetField(index + 1, s);
}

void TListItem::SubItemStrings::Insert(int index, const AnsiString& s) {
  CheckInsertIndex(index);
  m_item->InsertField(index + 1, s);
}

void TListItem::SubItemStrings::Delete(int index) {
  CheckIndex(index);
  m_item->EraseField(index + 1);
}

void TListItem::SubItemStrings::Clear() {
  // Erases everything after the caption's NUL, leaving the caption as the only field.
  m_item->m_fields.erase(m_item->FieldStart(1));
  m_item->Changed();
}

// ---- TListItems

TListItem* TListItems::Item(int index) {
  // An out-of-range index goes to RaiseListIndexError.
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return &m_items[static_cast<std::size_t>(index)];
}

TListItem* TListItems::Add() {
  int row = Count();
  // While an update is open the model is inside a reset, so per-row notifications are skipped.
  if (!m_updating) m_view->m_model->BeginAppend(row);
  // Appending to a deque keeps the addresses of earlier items. The new item's index is its row.
  m_items.emplace_back(this, row);
  if (!m_updating) m_view->m_model->EndAppend();
  return &m_items.back();
}

void TListItems::Delete(int index) {
  // Range check, done before any model notification.
  Item(index);
  if (!m_updating) m_view->m_model->BeginRemove(index);
  // Items do not move: each keeps its m_index and takes the next row's texts and image, so the
  // last item is the one dropped. E.g. deleting row 1 of 4 copies rows 2 and 3 into items 1 and 2,
  // then pops item 3.
  for (std::size_t i = static_cast<std::size_t>(index); i + 1 < m_items.size(); ++i) {
    m_items[i].m_fields = std::move(m_items[i + 1].m_fields);
    m_items[i].m_imageIndex = m_items[i + 1].m_imageIndex;
  }
  m_items.pop_back();
  if (!m_updating) m_view->m_model->EndRemove();
}

void TListItems::Clear() {
  // A reset makes the views drop all rows at once.
  if (!m_updating) m_view->m_model->BeginReset();
  m_items.clear();
  if (!m_updating) m_view->m_model->EndReset();
}

void TListItems::BeginUpdate() {
  // Nested calls are counted; only the outermost one opens the reset.
  if (m_updating++ == 0) m_view->m_model->BeginReset();
}

void TListItems::EndUpdate() {
  // An EndUpdate with no open update is ignored. The last one closes the reset, and the views then
  // re-read every row.
  if (m_updating > 0 && --m_updating == 0) m_view->m_model->EndReset();
}

void TListItems::RowChanged(int row) {
  // While an update is open, the closing reset covers this change.
  if (!m_updating) m_view->m_model->RowChanged(row);
}

// ---- TListColumn

void TListColumn::SetCaption(const AnsiString& caption) {
  m_caption = caption;
  // Any column change pushes every header caption and section width again.
  m_view->ColumnsChanged();
}

void TListColumn::SetWidth(int width) {
  m_width = width;
  m_view->ColumnsChanged();
}

// ---- TListView

TListColumn* TListView::Collection::Items(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return m_columns[static_cast<std::size_t>(index)].get();
}

TListColumn* TListView::Collection::Add() {
  // Adding a column changes the model's shape, so the push is wrapped in a reset.
  m_view->m_model->BeginReset();
  // The new column's index is its position at the end.
  m_columns.push_back(std::make_unique<TListColumn>(m_view, Count()));
  m_view->m_model->EndReset();
  // Applies the header captions and section widths, including the new column's default width.
  m_view->ColumnsChanged();
  return m_columns.back().get();
}

void TListView::Collection::Clear() {
  // The column count changes, so this is wrapped in a reset as Add is.
  m_view->m_model->BeginReset();
  m_columns.clear();
  m_view->m_model->EndReset();
}

TListView::TListView(TComponent* AOwner)
    : TWinControl(AOwner, new ListViewWidget),
      m_model(new ListViewModel(this)),
      m_report(new QTreeView(Widget())),
      m_icons(new QListView(Widget())),
      m_items(this),
      m_columns(this) {
  // Parented to the container widget, but the destructor deletes it explicitly.
  m_model->setParent(Widget());
  m_report->setModel(m_model);
  m_report->setRootIsDecorated(false);
  m_report->setUniformRowHeights(true);
  m_report->setItemsExpandable(false);
  m_icons->setModel(m_model);
  // The icon view shares the report's selection model. The selection therefore survives a style
  // change, and Selected and SelCount can read the report's model whatever the style.
  m_icons->setSelectionModel(m_report->selectionModel());
  m_icons->setUniformItemSizes(true);
  // Both views are read-only, select whole rows, use single selection until SetMultiSelect changes
  // it, and have their viewport's mouse events hooked.
  for (QAbstractItemView* view :
       {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    HookWidget(view->viewport());
  }
  // Both views are laid out to fill the container on every resize.
  static_cast<ListViewWidget*>(Widget())->onResize = [this] { LayOutViews(); };
  // Using m_model as the context object disconnects this handler when the destructor deletes the
  // model.
  QObject::connect(m_report->selectionModel(), &QItemSelectionModel::selectionChanged, m_model,
                   [this](const QItemSelection& selected, const QItemSelection& deselected) {
                     // Nothing is reported when there is no handler or while the view is being
                     // destroyed.
                     if (!OnSelectItem || Destroying()) return;
                     // A selection lists one index per column. Counting only column 0 gives one
                     // call per row, with deselected rows reported first.
                     for (const QModelIndex& index : deselected.indexes())
                       if (index.column() == 0)
                         CallHandler([&] { OnSelectItem(this, m_items.Item(index.row()), false); });
                     for (const QModelIndex& index : selected.indexes())
                       if (index.column() == 0)
                         CallHandler([&] { OnSelectItem(this, m_items.Item(index.row()), true); });
                   });
  SetClicksFromMouse(true);
  // Starts in icon style; SetViewStyle also lays out the views.
  SetViewStyle(vsIcon);
  SetBounds(0, 0, 250, 150);
}

TListView::~TListView() {
  BeginDestroy();
  // Stops resize callbacks from reaching a view that is being destroyed.
  static_cast<ListViewWidget*>(Widget())->onResize = nullptr;
  // The views drop the model before it is deleted, so neither keeps a pointer to it.
  m_report->setModel(nullptr);
  m_icons->setModel(nullptr);
  delete m_model;
  m_model = nullptr;
}

QAbstractItemView* TListView::CurrentView() const {
  // The report view for vsReport; the icon view for vsIcon, vsSmallIcon and vsList.
  return m_viewStyle == vsReport ? static_cast<QAbstractItemView*>(m_report) : static_cast<QAbstractItemView*>(m_icons);
}

QWidget* TListView::MouseWidget() const { return CurrentView()->viewport(); }

void TListView::LayOutViews() {
  // Both views take the whole area; only the one for the current style is visible.
  QRect area(0, 0, Widget()->width(), Widget()->height());
  m_report->setGeometry(area);
  m_icons->setGeometry(area);
}

void TListView::SetViewStyle(TViewStyle style) {
  m_viewStyle = style;
  m_report->setVisible(style == vsReport);
  m_icons->setVisible(style != vsReport);
  // vsIcon uses icon mode, while vsSmallIcon and vsList use list mode. vsList flows top to bottom
  // into columns, and vsSmallIcon flows left to right in wrapped rows.
  m_icons->setViewMode(style == vsIcon ? QListView::IconMode : QListView::ListMode);
  m_icons->setFlow(style == vsList ? QListView::TopToBottom : QListView::LeftToRight);
  m_icons->setWrapping(true);
  m_icons->setResizeMode(QListView::Adjust);
  LayOutViews();
}

void TListView::SetLargeImages(TImageList* images) {
  m_largeImages = images;
  // The icon view's icon size follows the image list; a null list keeps the previous size.
  if (images) m_icons->setIconSize(QSize(images->Width(), images->Height()));
}

void TListView::SetSmallImages(TImageList* images) {
  m_smallImages = images;
  // Small images set the icon size of the report view only.
  if (images) m_report->setIconSize(QSize(images->Width(), images->Height()));
}

void TListView::SetMultiSelect(bool multi) {
  m_multiSelect = multi;
  // Extended selection allows several rows; both views get the same mode.
  auto mode = multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
  m_report->setSelectionMode(mode);
  m_icons->setSelectionMode(mode);
}

TListItem* TListView::Selected() {
  // The lowest selected row is taken whatever the order of the list; e.g. with rows 5 and 2
  // selected, this gives row 2.
  QModelIndexList rows = m_report->selectionModel()->selectedRows();
  if (rows.isEmpty()) return nullptr;
  int first = rows.front().row();
  for (const QModelIndex& index : rows) first = std::min(first, index.row());
  return m_items.Item(first);
}

void TListView::SetSelected(TListItem* item) {
  // Clears the shared selection; a null item leaves nothing selected.
  m_report->selectionModel()->clearSelection();
  if (item) item->SetSelected(true);
}

// Counted from the shared selection model, so it holds in every style.
int TListView::SelCount() const { return static_cast<int>(m_report->selectionModel()->selectedRows().size()); }

void TListView::ColumnsChanged() {
  m_model->HeaderChanged();
  // Section i takes column i's width.
  for (int i = 0; i < m_columns.Count(); ++i) m_report->header()->resizeSection(i, m_columns.Items(i)->Width());
}
