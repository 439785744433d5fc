/*
 * Shifts the hips and bends both legs so that the feet meet the ground below them. Start caches
 * the bones and the ankle height; LateUpdate measures both feet, lowers the hips, then solves each
 * leg. The memory calls run even at zero weight, so the legs go back to their unsolved pose.
 */
#include "engine/ik/foot_grounder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/anim/human_bones.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ik/body_ik.h"
#include "engine/ik/two_bone_solver.h"
#include "engine/physics/physics.h"

namespace engine {

void FootGrounder::Start() {
  auto bone = [this](HumanBodyBones b) { return FindBone(transform(), BoneName(b)); };
  hips_ = bone(HumanBodyBones::Hips);
  leftUpperLeg_ = bone(HumanBodyBones::LeftUpperLeg);
  leftLowerLeg_ = bone(HumanBodyBones::LeftLowerLeg);
  leftFoot_ = bone(HumanBodyBones::LeftFoot);
  rightUpperLeg_ = bone(HumanBodyBones::RightUpperLeg);
  rightLowerLeg_ = bone(HumanBodyBones::RightLowerLeg);
  rightFoot_ = bone(HumanBodyBones::RightFoot);
  if (!(hips_ && leftUpperLeg_ && leftLowerLeg_ && leftFoot_ && rightUpperLeg_ && rightLowerLeg_ &&
        rightFoot_)) {
    Log::Warning("ik: '" + Name() + "' has no legs to ground");
    // hips_ doubles as the ready flag that LateUpdate tests.
    hips_ = nullptr;
    return;
  }
  // Taken from the left foot, used for both, and never negative.
  footHeight_ = std::max(0.0f, leftFoot_->Position().y - transform().Position().y);
}

float FootGrounder::Offset(const Transform& foot) const {
  const Vector3 origin = foot.Position() + Vector3(0, rayHeight, 0);
  RaycastHit hit;
  // With the defaults the ray starts 0.6 above the foot and runs 1.0, ending 0.4 below it. A miss
  // leaves the foot at its animated height.
  if (!Physics::Raycast(origin, Vectors::down, hit, rayHeight + maxStep, groundLayers,
                        QueryTriggerInteraction::Ignore))
    return 0;
  // Ground at 0.2, an ankle height of 0.1 and a foot at 0.1 give +0.2.
  return std::clamp(hit.point.y + footHeight_ - foot.Position().y, -maxStep, maxStep);
}

void FootGrounder::LateUpdate() {
  if (!hips_) return;
  memory_.Begin({hips_, leftUpperLeg_, leftLowerLeg_, leftFoot_, rightUpperLeg_, rightLowerLeg_, rightFoot_});
  const float w = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
  if (w > 0) {
    // Both offsets are read before the hips move, as the feet move with them.
    const float left = Offset(*leftFoot_), right = Offset(*rightFoot_);
    // The hips drop with the lower foot so that the higher leg can bend.
    const float drop = std::min({left, right, 0.0f}) * w;
    hips_->SetPosition(hips_->Position() + Vector3(0, drop, 0));
    const Vector3 knee = transform().Forward();
    for (auto [upper, lower, foot, offset] :
         {std::tuple{leftUpperLeg_, leftLowerLeg_, leftFoot_, left},
          std::tuple{rightUpperLeg_, rightLowerLeg_, rightFoot_, right}}) {
      // The foot went down with the hips; its goal is its old height moved
      // by its own offset.
      LimbGoal goal;
      // At full weight with left -0.3 and right 0.1, drop is -0.3: the left goal adds 0, while the
      // right adds 0.4 and ends 0.1 above its old height.
      goal.position = foot->Position() + Vector3(0, offset * w - drop, 0);
      goal.positionWeight = 1;
      SolveTwoBoneLimb(*upper, *lower, *foot, goal, knee);
    }
  }
  memory_.End();
}

}  // namespace engine
