// FollowerAgent: makes the NavMeshAgent on its object walk after a target (a
// guide after the keeper). It plans a new path when the target has moved more
// than `repathDistance` from where the last path led, and stops within
// `stoppingDistance` of it. `Player` is the transform scene data hands it.
// Setting a target switches the agent on, so an idle follower may keep it off.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class NavMeshAgent;

class FollowerAgent : public Component {
 public:
  Ref<Transform> Player;
  float stoppingDistance = 1.5f;
  float repathDistance = 0.5f;

  void SetTarget(Transform* target);
  Transform* Target() const { return target_.Get(); }
  // Within the stopping distance of the target (false without one).
  bool HasReached() const;

  void Update() override;

 private:
  Ref<Transform> target_;
  Vector3 plannedFor_{0, 0, 0};
  bool planned_ = false;
  bool warned_ = false;
};

}  // namespace engine
