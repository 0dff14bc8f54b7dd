// Resources: data compiled into the library or program that carries it, found by numeric type
// and id in that carrier's own table.
#pragma once

#include <span>
#include <string_view>

namespace orrery::os {

struct Resource {
  unsigned type;
  unsigned id;
  std::string_view bytes;
};

// The entry of table with this type and id, or nullptr when the carrier has none.
const Resource* FindResource(std::span<const Resource> table, unsigned type, unsigned id);

}  // namespace orrery::os
