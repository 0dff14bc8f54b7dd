// Ownership of components.
#include "ui/TComponent.h"

#include <algorithm>

#include "rtl/Exception.h"

TComponent::TComponent(TComponent* AOwner) {
  // InsertComponent sets both links, the owner's list and the component's m_owner.
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // The flag is set first so that anything checking Destroying while the children are deleted sees
  // the tear-down.
  m_destroying = true;
  DestroyComponents();
  if (m_owner) m_owner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  // Each deletion shrinks m_components through the child's own destructor, so the loop ends once
  // the list is empty. Taking from the back deletes the newest first, since InsertComponent
  // appends.
  while (!m_components.empty()) {
    TComponent* last = m_components.back();
    delete last;  // its destructor removes it from m_components
  }
}

TComponent* TComponent::Components(int index) const {
  // The index is checked before the vector is touched.
  if (index < 0 || index >= ComponentCount()) RaiseListIndexError(index);
  return m_components[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  for (TComponent* c : m_components)
    if (SameText(c->Name(), name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // Inserting into the same owner again does nothing, so the list never holds duplicates.
  if (component->m_owner == this) return;
  if (component->m_owner) component->m_owner->RemoveComponent(component);
  component->m_owner = this;
  m_components.push_back(component);
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(m_components.begin(), m_components.end(), component);
  if (it != m_components.end()) m_components.erase(it);
  // m_owner is cleared even when the component was not in this list.
  component->m_owner = nullptr;
}
