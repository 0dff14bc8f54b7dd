// Combo boxes.
#include "ui/TComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

namespace {

// The list of a combo box; every change keeps the edit text and the selection as they were.
class ComboBoxStrings : public TStrings {
public:
  // The strings live in the combo box's own item list; this object keeps only a pointer and never
  // deletes the combo box.
  explicit ComboBoxStrings(QComboBox* combo) : m_combo(combo) {}
  int Count() const override { return m_combo->count(); }
  AnsiString Strings(int index) const override {
    CheckIndex(index);
    return FromQString(m_combo->itemText(index));
  }
  void SetString(int index, const AnsiString& s) override {
    CheckIndex(index);
    Keep([&] { m_combo->setItemText(index, ToQString(s)); });
  }
  void Insert(int index, const AnsiString& s) override {
    CheckInsertIndex(index);
    Keep([&] { m_combo->insertItem(index, ToQString(s)); });
  }
  void Delete(int index) override {
    CheckIndex(index);
    Keep([&] { m_combo->removeItem(index); });
  }
  void Clear() override {
    Keep([&] { m_combo->clear(); });
  }

private:
  template <class F>
  void Keep(F change) {
    // Signals are blocked so list changes made by code never reach the activated and textEdited
    // connections, and so never run OnChange.
    QSignalBlocker block(m_combo);
    // The text, the index and the picked item's text are read before the change, because clearing
    // or removing items can move the current item and wipe the edit text.
    QString text = m_combo->currentText();
    int index = m_combo->currentIndex();
    QString picked = index >= 0 ? m_combo->itemText(index) : QString();
    change();
    // The picked item stays picked where it still is; otherwise none is, and the text stays.
    int now = index >= 0 ? m_combo->findText(picked, Qt::MatchExactly) : -1;
    // Example: with "b" picked at 1, Insert(0, "a") finds "b" at 2 and keeps it picked, while
    // Delete(1) gives -1. When nothing was picked, findText is skipped and the index stays -1.
    m_combo->setCurrentIndex(now);
    if (m_combo->isEditable()) m_combo->setEditText(text);
  }
  QComboBox* m_combo;
};

}  // namespace

// Members initialise in declaration order. m_combo comes before m_items, so ComboBoxStrings
// receives a pointer that is already set.
TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, new QComboBox),
      m_combo(static_cast<QComboBox*>(Widget())),
      m_items(std::make_unique<ComboBoxStrings>(m_combo)) {
  // Calling SetStyle here creates the line edit and connects its textEdited signal from the start.
  SetStyle(csDropDown);
  SetBounds(0, 0, 145, 21);
  // Qt emits activated only for a pick by the user, not for setCurrentIndex, so code changes never
  // run OnChange.
  QObject::connect(m_combo, &QComboBox::activated, m_combo, [this] {
    if (!Destroying()) CallHandler([this] { Change(); });
  });
}

// BeginDestroy runs before the members and the widget go, so a signal arriving during tear-down
// finds Destroying() true.
TComboBox::~TComboBox() { BeginDestroy(); }

void TComboBox::SetStyle(TComboBoxStyle style) {
  m_style = style;
  // The text is saved because changing the editable state can replace the line edit; the text is
  // put back into whichever edit exists afterwards.
  QString text = m_combo->currentText();
  m_combo->setEditable(style != csDropDownList);
  // NoInsert keeps Enter from adding the typed text to Items.
  m_combo->setInsertPolicy(QComboBox::NoInsert);
  if (QLineEdit* edit = m_combo->lineEdit()) {
    m_combo->setEditText(text);
    // The line edit may stay the same across style changes. This check stops a second connection,
    // which would run OnChange twice per keystroke; the QPointer turns null if the edit is
    // deleted.
    if (edit == m_connectedEdit) return;
    m_connectedEdit = edit;
    // textEdited fires only for typing, not for setEditText, which keeps code changes out of
    // OnChange.
    QObject::connect(edit, &QLineEdit::textEdited, m_combo, [this] {
      if (!Destroying()) CallHandler([this] { Change(); });
    });
  }
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}

int TComboBox::ItemIndex() const {
  int index = m_combo->currentIndex();
  // In an editable box the typed text can differ from the current item. For example, with items
  // "red" and "green", item 0 current and "reddish" typed, the result is -1.
  if (index >= 0 && m_combo->isEditable() && m_combo->itemText(index) != m_combo->currentText()) return -1;
  return index;
}

void TComboBox::SetItemIndex(int index) {
  QSignalBlocker block(m_combo);
  // An out-of-range index, such as 5 with three items, selects none.
  m_combo->setCurrentIndex(index >= 0 && index < m_combo->count() ? index : -1);
  if (m_combo->isEditable() && index < 0) m_combo->setEditText(QString());
}

AnsiString TComboBox::Caption() const { return FromQString(m_combo->currentText()); }

void TComboBox::SetCaption(const AnsiString& text) {
  QSignalBlocker block(m_combo);
  QString qtext = ToQString(text);
  // An editable box takes any text, with index -1 when the text matches no item. A drop-down list
  // ignores text that is not an item and keeps its selection.
  int index = m_combo->findText(qtext, Qt::MatchExactly);
  if (m_combo->isEditable()) {
    m_combo->setCurrentIndex(index);
    m_combo->setEditText(qtext);
  } else if (index >= 0) {
    m_combo->setCurrentIndex(index);
  }
}

int TComboBox::DropDownCount() const { return m_combo->maxVisibleItems(); }
// Counts below 1 become 1.
void TComboBox::SetDropDownCount(int count) { m_combo->setMaxVisibleItems(std::max(1, count)); }

void TComboBox::Clear() {
  // Clearing the items keeps the edit text, so SetText("") is needed to empty it.
  m_items->Clear();
  SetText("");
}
