// TComboBox: a drop-down list, editable unless Style is csDropDownList. Refilling Items keeps the
// edit text (Qt's clear() would wipe it), and adding items to an empty list selects none.
// OnChange runs once per user edit or pick, never for changes made by code.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "ui/TStrings.h"
#include "ui/TWinControl.h"

class QComboBox;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
public:
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  TStrings* Items() { return m_items.get(); }
  const TStrings* Items() const { return m_items.get(); }
  TComboBoxStyle Style() const { return m_style; }
  void SetStyle(TComboBoxStyle style);
  // -1 when the text matches no picked item.
  int ItemIndex() const;
  void SetItemIndex(int index);
  AnsiString Caption() const override;
  void SetCaption(const AnsiString& text) override;
  int DropDownCount() const;
  void SetDropDownCount(int count);
  void Clear();

  TNotifyEvent OnChange;

protected:
  // A user's edit or pick; runs OnChange.
  virtual void Change();

private:
  QComboBox* m_combo;
  std::unique_ptr<TStrings> m_items;
  TComboBoxStyle m_style = csDropDown;
  QPointer<QLineEdit> m_connectedEdit;
};
