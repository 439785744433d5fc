#include "engine/ik/look_at_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/human_bones.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ik/body_ik.h"
#include "engine/math/rotation.h"

namespace engine {

bool LookAtIK::SetWeight(float weight) {
  if (!std::isfinite(weight)) {
    Log::Error("ik: '" + Name() + "' refused a look weight that is not a number");
    return false;
  }
  weight_ = std::clamp(weight, 0.0f, 1.0f);
  return true;
}

void LookAtIK::Start() {
  spine_ = FindBone(transform(), BoneName(HumanBodyBones::Spine));
  neck_ = FindBone(transform(), BoneName(HumanBodyBones::Neck));
  head_ = FindBone(transform(), BoneName(HumanBodyBones::Head));
  if (!head_) Log::Warning("ik: '" + Name() + "' has no head bone to look with");
}

void LookAtIK::LateUpdate() {
  if (!head_) return;
  std::vector<Transform*> bones;
  for (Transform* b : {spine_, neck_, head_})
    if (b) bones.push_back(b);
  memory_.Begin(bones);
  if (weight_ > 0 && target) {
    const Vector3 goal = target->Position();
    if (std::isfinite(goal.x) && std::isfinite(goal.y) && std::isfinite(goal.z)) {
      if (spine_) Turn(*spine_, bodyWeight, goal);
      if (neck_) Turn(*neck_, neckWeight, goal);
      Turn(*head_, headWeight, goal);
    }
  }
  memory_.End();
}

// Each bone turns its share of the way that brings the head's forward onto
// the target, kept within `clampAngle` of the body's forward.
void LookAtIK::Turn(Transform& bone, float share, Vector3 goal) {
  Vector3 toGoal = goal - head_->Position();
  if (Magnitude(toGoal) < 1e-4f) return;
  // Beyond the clamp the head turns only sideways, to the side the target
  // is on (the right when it is straight behind), never over the top.
  const Vector3 bodyForward = ProjectOnPlane(transform().Forward(), Vectors::up);
  const Vector3 flat = ProjectOnPlane(toGoal, Vectors::up);
  if (Magnitude(flat) > 1e-4f && Magnitude(bodyForward) > 1e-4f) {
    const float yaw = SignedAngle(bodyForward, flat, Vectors::up);
    if (std::fabs(yaw) > clampAngle) {
      const float side = yaw < 0 ? -1.0f : 1.0f;
      toGoal = AngleAxis(side * clampAngle, Vectors::up) * Normalized(bodyForward) * Magnitude(flat) +
               Vectors::up * toGoal.y;
    }
  }
  const Quaternion full = FromToRotation(head_->Forward(), toGoal);
  bone.SetRotation(Slerp(Quaternion(1, 0, 0, 0), full, std::clamp(share * weight_, 0.0f, 1.0f)) *
                   bone.Rotation());
}

}  // namespace engine
