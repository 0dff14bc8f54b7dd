// The builder of menu items from table rows.
#include "ui/MenuTable.h"

TMenuItem* AddMenuItem(TComponent& owner, TMenuItem& parent, const AnsiString& name, const AnsiString& caption,
                       TNotifyEvent onClick, unsigned start) {
  // The owner, not the parent menu item, owns the item; parent.Add puts it after the parent's
  // existing items.
  auto* item = new TMenuItem(&owner);
  item->SetName(name);
  item->SetCaption(caption);
  item->OnClick = std::move(onClick);
  parent.Add(item);
  // The start flags are separate bits, applied once the item is in its menu.
  if (start & StartsDisabled) item->SetEnabled(false);
  if (start & StartsChecked) item->SetChecked(true);
  if (start & StartsHidden) item->SetVisible(false);
  return item;
}
