// The analytic two-bone limb: turns an upper and a lower bone so that the end
// of the chain (hand or foot) reaches a target, bending in the plane the limb
// already bends in, as far as the limb's length allows.
#pragma once

#include "engine/math/vector.h"

namespace engine {

class Transform;

struct LimbGoal {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  float positionWeight = 0;  // 0 leaves the limb as animated, 1 reaches the goal
  float rotationWeight = 0;  // the end bone's rotation toward the goal's
};

// `bendHint` is a world direction the middle joint should point toward when
// the limb is straight (the elbow backward, the knee forward).
void SolveTwoBoneLimb(Transform& upper, Transform& lower, Transform& end, const LimbGoal& goal,
                      Vector3 bendHint);

}  // namespace engine
