// GameProgressResetter: the first-run reset. On the very first start of the
// game it writes zeros over the station flags, feeding counts, adopted flags
// and checkpoints it lists, then marks the game as started.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace game {

struct AnimalEnclosure;
struct AnimalData;
struct CheckpointScriptableData;

class GameProgressResetter : public engine::Component {
 public:
  std::vector<std::shared_ptr<const AnimalEnclosure>> AnimalEnclosures;
  std::vector<std::shared_ptr<const game::AnimalData>> AnimalData;
  std::vector<std::shared_ptr<const CheckpointScriptableData>> CheckPointsData;

  void InitScriptableData();

 private:
  int currentState = 0;
};

}  // namespace game
