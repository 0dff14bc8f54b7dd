// Resource lookup.
#include "os/Resource.h"

#include <algorithm>

namespace orrery::os {

const Resource* FindResource(std::span<const Resource> table, unsigned type, unsigned id) {
  // A linear search in table order, so with duplicate type and id the first entry wins; an empty
  // table gives nullptr.
  auto found =
      std::find_if(table.begin(), table.end(), [&](const Resource& r) { return r.type == type && r.id == id; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace orrery::os
