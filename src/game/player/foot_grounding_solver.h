// IFootGroundingSolver: the foot-grounding part of a full-body IK rig, as the
// character controller sees it: a weight it fades in on the ground and half out
// in the air. The body IK component implements it on a child of the character.
#pragma once

namespace game {

class IFootGroundingSolver {
 public:
  virtual ~IFootGroundingSolver() = default;
  virtual float GroundingWeight() const = 0;
  virtual void SetGroundingWeight(float weight) = 0;
};

}  // namespace game
