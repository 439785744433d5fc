/*
 * Moves a humanoid's hips, upper arms and limbs toward their effector targets in LateUpdate. Start
 * looks up thirteen bones by name, and a single missing one turns the whole solver off. Each frame
 * memory_ first undoes last frame's result where nothing has rewritten it, then the solve runs
 * from the hips outward, because moving a bone carries the bones below it, and End records the
 * outcome. Acts gates each step by target, weights and finiteness.
 */
#include "engine/ik/body_ik.h"

#include <cmath>
#include <vector>

#include "engine/anim/human_bones.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ik/two_bone_solver.h"
#include "engine/math/rotation.h"

namespace engine {

// Depth first, testing a child before its descendants, so the first match in child order wins when
// names repeat. The root itself is not tested.
Transform* FindBone(Transform& root, std::string_view name) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    Transform* child = root.GetChild(i);
    if (child->gameObject().Name() == name) return child;
    if (Transform* found = FindBone(*child, name)) return found;
  }
  return nullptr;
}

bool BodyIK::SetWeights(EffectorId id, float positionWeight, float rotationWeight) {
  // Both weights are checked before either is stored, so a refusal leaves the effector as it was.
  // Finite values outside 0 to 1 are stored as given; the hip and shoulder steps clamp them on
  // use.
  if (!std::isfinite(positionWeight) || !std::isfinite(rotationWeight)) {
    Log::Error("ik: '" + Name() + "' refused a weight that is not a number");
    return false;
  }
  Effector(id).positionWeight = positionWeight;
  Effector(id).rotationWeight = rotationWeight;
  return true;
}

void BodyIK::Start() { FindBones(); }

void BodyIK::FindBones() {
  auto bone = [this](HumanBodyBones b) { return FindBone(transform(), BoneName(b)); };
  hips_ = bone(HumanBodyBones::Hips);
  leftUpperArm_ = bone(HumanBodyBones::LeftUpperArm);
  leftLowerArm_ = bone(HumanBodyBones::LeftLowerArm);
  leftHand_ = bone(HumanBodyBones::LeftHand);
  rightUpperArm_ = bone(HumanBodyBones::RightUpperArm);
  rightLowerArm_ = bone(HumanBodyBones::RightLowerArm);
  rightHand_ = bone(HumanBodyBones::RightHand);
  leftUpperLeg_ = bone(HumanBodyBones::LeftUpperLeg);
  leftLowerLeg_ = bone(HumanBodyBones::LeftLowerLeg);
  leftFoot_ = bone(HumanBodyBones::LeftFoot);
  rightUpperLeg_ = bone(HumanBodyBones::RightUpperLeg);
  rightLowerLeg_ = bone(HumanBodyBones::RightLowerLeg);
  rightFoot_ = bone(HumanBodyBones::RightFoot);
  // All or nothing, because LateUpdate and the solve steps use these pointers without testing them
  // again.
  bonesFound_ = hips_ && leftUpperArm_ && leftLowerArm_ && leftHand_ && rightUpperArm_ &&
                rightLowerArm_ && rightHand_ && leftUpperLeg_ && leftLowerLeg_ && leftFoot_ &&
                rightUpperLeg_ && rightLowerLeg_ && rightFoot_;
  if (!bonesFound_) Log::Warning("ik: '" + Name() + "' has no humanoid bones; its effectors do nothing");
}

static bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// An effector with a target that is not a number is skipped, said once.
bool BodyIK::Acts(EffectorId id) {
  const IKEffector& e = Effector(id);
  // An idle effector leaves here before its target's position is looked at, so a bad target is
  // reported only once a weight is above zero.
  if (!e.target || (e.positionWeight <= 0 && e.rotationWeight <= 0)) return false;
  bool& reported = badTargetReported_[static_cast<std::size_t>(id)];
  if (Finite(e.target->Position())) {
    // A good position rearms the report: a target that goes bad, recovers and goes bad again is
    // logged twice, not once per frame.
    reported = false;
    return true;
  }
  if (!reported) Log::Error("ik: '" + Name() + "' refused a target that is not a finite position");
  reported = true;
  return false;
}

void BodyIK::LateUpdate() {
  if (!bonesFound_) return;
  // The list must hold each bone the solve may move; one left out would start from last frame's
  // result and drift further whenever no animation rewrites it.
  memory_.Begin({hips_, leftUpperArm_, leftLowerArm_, leftHand_, rightUpperArm_, rightLowerArm_,
                 rightHand_, leftUpperLeg_, leftLowerLeg_, leftFoot_, rightUpperLeg_, rightLowerLeg_,
                 rightFoot_});
  SolveBody();
  SolveShoulder(EffectorId::LeftShoulder, leftUpperArm_);
  SolveShoulder(EffectorId::RightShoulder, rightUpperArm_);
  // Elbows bend backward, knees forward, in the body's own frame.
  const Vector3 back = -transform().Forward(), front = transform().Forward();
  SolveLimb(EffectorId::LeftHand, leftUpperArm_, leftLowerArm_, leftHand_, back);
  SolveLimb(EffectorId::RightHand, rightUpperArm_, rightLowerArm_, rightHand_, back);
  SolveLimb(EffectorId::LeftFoot, leftUpperLeg_, leftLowerLeg_, leftFoot_, front);
  SolveLimb(EffectorId::RightFoot, rightUpperLeg_, rightLowerLeg_, rightFoot_, front);
  memory_.End();
}

void BodyIK::SolveBody() {
  if (!Acts(EffectorId::Body)) return;
  const IKEffector& e = Effector(EffectorId::Body);
  // With the hips at height 1.0, the target at 0.6 and a weight of 0.5, the hips land at 0.8 and
  // carry their child bones along.
  hips_->SetPosition(Lerp(hips_->Position(), e.target->Position(), std::clamp(e.positionWeight, 0.0f, 1.0f)));
  if (e.rotationWeight > 0)
    hips_->SetRotation(Slerp(hips_->Rotation(), e.target->Rotation(), std::clamp(e.rotationWeight, 0.0f, 1.0f)));
}

// Uses the position only: a rotation weight alone passes Acts, but the blend is then 0 and the arm
// stays where it is.
void BodyIK::SolveShoulder(EffectorId id, Transform* upperArm) {
  if (!Acts(id)) return;
  const IKEffector& e = Effector(id);
  upperArm->SetPosition(
      Lerp(upperArm->Position(), e.target->Position(), std::clamp(e.positionWeight, 0.0f, 1.0f)));
}

void BodyIK::SolveLimb(EffectorId id, Transform* upper, Transform* lower, Transform* end, Vector3 bend) {
  if (!Acts(id)) return;
  const IKEffector& e = Effector(id);
  // The goal is in world space and read after the hips and shoulders have moved, so the limb makes
  // up for the shift of its own root.
  LimbGoal goal{e.target->Position(), e.target->Rotation(), e.positionWeight, e.rotationWeight};
  SolveTwoBoneLimb(*upper, *lower, *end, goal, bend);
}

}  // namespace engine
