// GroundingWeightRelay: the keeper's foot grounding as the character
// controller sees it. The body carries one relay; the weight it is given goes
// to the foot grounder of every look under it, so whichever look shows keeps
// its feet on the ground.
#pragma once

#include "engine/core/component.h"
#include "game/player/foot_grounding_solver.h"

namespace game {

class GroundingWeightRelay : public engine::Component, public IFootGroundingSolver {
 public:
  float GroundingWeight() const override { return weight_; }
  void SetGroundingWeight(float weight) override;

 private:
  float weight_ = 1;
};

}  // namespace game
