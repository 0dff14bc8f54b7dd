// Menus: the root item and its container widget.
#include "ui/TMenu.h"

#include <functional>

TMenu::TMenu(TComponent* AOwner, QWidget* container)
    : TComponent(AOwner), m_container(container), m_items(new TMenuItem(nullptr)) {
  m_items->SetContainer(container);
}

TMenu::~TMenu() {
  BeginDestroy();
  // The container is held by QPointer, so if Qt has already destroyed it, data() is null and the
  // delete does nothing.
  delete m_items;
  delete m_container.data();
}

TMenuItem* TMenu::FindItem(const AnsiString& name) const {
  // A depth-first search in item order, where the first match wins; the root item itself is never
  // compared.
  std::function<TMenuItem*(TMenuItem*)> search = [&](TMenuItem* item) -> TMenuItem* {
    for (int i = 0; i < item->Count(); ++i) {
      TMenuItem* child = item->Items(i);
      if (SameText(child->Name(), name)) return child;
      if (TMenuItem* found = search(child)) return found;
    }
    return nullptr;
  };
  return search(m_items);
}
