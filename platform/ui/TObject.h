// TObject: the root of the class library's classes, so handlers can be given any sender.
#pragma once

#include <new>

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // Runs before any destructor of the object, while the whole object is still intact (forms fire
  // OnDestroy here). `delete` calls it; an object that is not deleted (on the stack) skips it.
  virtual void BeforeDestruction() {}

  // `delete` goes through here so that BeforeDestruction runs before the derived destructors.
  static void operator delete(TObject* object, std::destroying_delete_t);
};
