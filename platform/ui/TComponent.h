// TComponent: a named object with an owner; the owner destroys what it owns, newest first.
#pragma once

#include <vector>

#include "rtl/AnsiString.h"
#include "ui/TObject.h"

class TComponent : public TObject {
public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return m_owner; }
  const AnsiString& Name() const { return m_name; }
  void SetName(const AnsiString& name) { m_name = name; }
  int Tag() const { return m_tag; }
  void SetTag(int tag) { m_tag = tag; }

  int ComponentCount() const { return static_cast<int>(m_components.size()); }
  // EListError outside 0..ComponentCount()-1.
  TComponent* Components(int index) const;
  // The owned component of that name (ASCII case-insensitive), or null.
  TComponent* FindComponent(const AnsiString& name) const;

  // Moves a component between owners (null: no owner, the caller then owns it).
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  // True once the destructor of the most derived class has begun tearing the object down.
  bool Destroying() const { return m_destroying; }

protected:
  // Derived destructors call this first so that handlers stop firing during tear-down.
  void BeginDestroy() { m_destroying = true; }
  // Destroys every owned component, newest first.
  void DestroyComponents();

private:
  TComponent* m_owner = nullptr;
  AnsiString m_name;
  int m_tag = 0;
  bool m_destroying = false;
  std::vector<TComponent*> m_components;
};
