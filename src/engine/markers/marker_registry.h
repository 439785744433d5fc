// The enabled world markers of a world, in the order they were enabled.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_system.h"

namespace engine {

class WorldMarker;

struct MarkerRegistry : WorldSystem {
  std::vector<Ref<WorldMarker>> markers;
};

}  // namespace engine
