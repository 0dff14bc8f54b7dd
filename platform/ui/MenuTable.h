// MenuTable: a window's menu bar or popup written as a table, one row per item in menu order, and
// the one builder that makes the items from the rows.
#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>

#include "ui/TMenu.h"
#include "ui/TMenuItem.h"

// How an item starts, when it does not start enabled, unchecked and visible.
enum MenuItemStart : unsigned {
  StartsDisabled = 1u << 0,
  StartsChecked = 1u << 1,
  StartsHidden = 1u << 2,
};

// Method is the form's handler type: a click handler taking the item as sender, or a command
// taking nothing.
template <class Form, class Method = void (Form::*)(TObject*)>
struct MenuRow {
  TMenuItem* Form::*Member;  // where the form keeps the item; null: it keeps none
  TMenuItem* Form::*Parent;  // the submenu the item belongs to (an earlier row); null: the top level
  const char* Name;
  const char* Caption;       // "-": a separator
  Method Handler = nullptr;  // null: choosing the item does nothing
  unsigned Start = 0;        // MenuItemStart flags
};

// Makes an item owned by owner at the end of parent's items.
TMenuItem* AddMenuItem(TComponent& owner, TMenuItem& parent, const AnsiString& name, const AnsiString& caption,
                       TNotifyEvent onClick = nullptr, unsigned start = 0);

namespace menu_table {

template <class Form, class Method>
TNotifyEvent Click(Form& form, Method method) {
  if (!method) return nullptr;
  if constexpr (std::is_invocable_v<Method, Form&, TObject*>)
    return [&form, method](TObject* sender) { (form.*method)(sender); };
  else
    return [&form, method](TObject*) { (form.*method)(); };
}

}  // namespace menu_table

// Makes a named menu bar or popup (Menu) owned by the form, and the rows' items, owned by the form
// too, in table order.
template <class Menu, class Form, class Method, std::size_t N>
Menu* MakeMenu(Form& form, const AnsiString& name, const MenuRow<Form, Method> (&rows)[N]) {
  auto* menu = new Menu(&form);
  menu->SetName(name);
  for (const MenuRow<Form, Method>& row : rows) {
    TMenuItem* parent = row.Parent ? form.*row.Parent : menu->Items();
    assert(parent && "a submenu's row comes before its items");
    TMenuItem* item =
        AddMenuItem(form, *parent, row.Name, row.Caption, menu_table::Click(form, row.Handler), row.Start);
    if (row.Member) form.*row.Member = item;
  }
  return menu;
}
