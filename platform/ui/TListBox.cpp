// List boxes.
#include "ui/TListBox.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

namespace {

// Items of a list box: reads and writes go straight to the widget's rows, and each index is
// checked before the widget is touched.
class ListBoxStrings : public TStrings {
public:
  explicit ListBoxStrings(QListWidget* list) : m_list(list) {}
  int Count() const override { return m_list->count(); }
  AnsiString Strings(int index) const override {
    CheckIndex(index);
    return FromQString(m_list->item(index)->text());
  }
  void SetString(int index, const AnsiString& s) override {
    CheckIndex(index);
    m_list->item(index)->setText(ToQString(s));
  }
  void Insert(int index, const AnsiString& s) override {
    CheckInsertIndex(index);
    // Blocking signals keeps itemSelectionChanged, and so Click, from firing when rows change from
    // code.
    QSignalBlocker block(m_list);
    m_list->insertItem(index, ToQString(s));
  }
  void Delete(int index) override {
    CheckIndex(index);
    QSignalBlocker block(m_list);
    delete m_list->takeItem(index);
  }
  void Clear() override {
    QSignalBlocker block(m_list);
    m_list->clear();
  }
  void BeginUpdate() override { m_list->setUpdatesEnabled(false); }
  void EndUpdate() override { m_list->setUpdatesEnabled(true); }

private:
  QListWidget* m_list;
};

}  // namespace

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner, new QListWidget),
      m_list(static_cast<QListWidget*>(Widget())),
      m_items(std::make_unique<ListBoxStrings>(m_list)) {
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setUniformItemSizes(true);
  m_list->setContextMenuPolicy(Qt::DefaultContextMenu);
  HookWidget(m_list->viewport());
  SetBounds(0, 0, 121, 97);
  QObject::connect(m_list, &QListWidget::itemSelectionChanged, m_list, [this] {
    if (!Destroying()) CallHandler([this] { Click(); });
  });
}

// Called first, so the Destroying() check in the selection handler can hold back Click while base
// destructors tear the widget down.
TListBox::~TListBox() { BeginDestroy(); }

QWidget* TListBox::MouseWidget() const { return m_list->viewport(); }

int TListBox::ItemIndex() const {
  // With several selectable rows the current (focused) row is reported, which need not be
  // selected; otherwise the selected row, or -1 when none is.
  if (m_multiSelect) return m_list->currentRow();
  QList<QListWidgetItem*> selected = m_list->selectedItems();
  return selected.isEmpty() ? -1 : m_list->row(selected.front());
}

void TListBox::SetItemIndex(int index) {
  QSignalBlocker block(m_list);
  // Any index outside the rows, -1 included, clears both the selection and the current row.
  if (index < 0 || index >= m_list->count()) {
    m_list->clearSelection();
    m_list->setCurrentRow(-1);
    return;
  }
  // In multi-select only the current row moves and the selection stays; otherwise that row becomes
  // the single selection.
  m_list->setCurrentRow(index, m_multiSelect ? QItemSelectionModel::Current : QItemSelectionModel::ClearAndSelect);
}

void TListBox::SetMultiSelect(bool multi) {
  m_multiSelect = multi;
  m_list->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int index) const {
  if (index < 0 || index >= m_list->count()) RaiseListIndexError(index);
  return m_list->item(index)->isSelected();
}

void TListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= m_list->count()) RaiseListIndexError(index);
  QSignalBlocker block(m_list);
  // Without multi-select, selecting a row first clears the others so at most one stays selected;
  // deselecting touches only that row.
  if (!m_multiSelect && selected) m_list->clearSelection();
  m_list->item(index)->setSelected(selected);
}

int TListBox::SelCount() const { return static_cast<int>(m_list->selectedItems().size()); }

void TListBox::SetItemHeight(int height) {
  m_itemHeight = height;
  m_list->setStyleSheet(QString("QListWidget::item { height: %1px; }").arg(height));
}

int TListBox::TopIndex() const {
  // The row under the viewport's top-left corner is the first one shown; 0 when no row is there,
  // as in an empty list.
  QListWidgetItem* top = m_list->itemAt(0, 0);
  return top ? m_list->row(top) : 0;
}
