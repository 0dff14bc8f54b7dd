// Destruction of class-library objects.
#include "ui/TObject.h"

void TObject::operator delete(TObject* object, std::destroying_delete_t) {
  // Taken before destruction begins, while the dynamic type still gives the start of the whole
  // allocation.
  void* whole = dynamic_cast<void*>(object);
  object->BeforeDestruction();
  object->~TObject();
  ::operator delete(whole);
}
