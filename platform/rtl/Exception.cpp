// The exception family's helpers.
#include "rtl/Exception.h"

void Abort() { throw EAbort(); }

void RaiseListIndexError(int index) { throw EListError("List index out of bounds (" + std::to_string(index) + ")"); }
