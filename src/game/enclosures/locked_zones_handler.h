// LockedZonesHandler: the walls that close off one area of the zoo. The zoo
// manager opens the areas up to the stored area level at every start.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace game {

class LockedZonesHandler : public engine::Component {
 public:
  int ChapterNumber = 0;
  std::vector<engine::Ref<engine::GameObject>> LockedWalls;

  void UnlockWalls();
  void LockWalls();
};

}  // namespace game
