// BodyIK: the full-body solver of a humanoid model. Body, shoulder, hand and
// foot effectors each have a target and position and rotation weights; after
// the animation of each frame the hips follow the body effector, the upper
// arms the shoulder effectors, and each limb is bent analytically so that its
// hand or foot reaches its target. Bones are found by their names
// (HumanBodyBones) among the object's descendants; a model without them is
// left alone with one warning.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ik/bone_pose_memory.h"

namespace engine {

class Transform;

struct IKEffector {
  Ref<Transform> target;
  float positionWeight = 0;
  float rotationWeight = 0;
};

enum class EffectorId { Body, LeftShoulder, RightShoulder, LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr std::size_t kEffectorCount = 7;

class BodyIK : public Component {
 public:
  IKEffector& Effector(EffectorId id) { return effectors_[static_cast<std::size_t>(id)]; }
  const IKEffector& Effector(EffectorId id) const { return effectors_[static_cast<std::size_t>(id)]; }
  // Refuses (one logged error) a weight that is not a finite number.
  bool SetWeights(EffectorId id, float positionWeight, float rotationWeight);
  bool HasBones() const { return bonesFound_; }

  void Start() override;
  void LateUpdate() override;

 private:
  void FindBones();
  bool Acts(EffectorId id);
  void SolveBody();
  void SolveShoulder(EffectorId id, Transform* upperArm);
  void SolveLimb(EffectorId id, Transform* upper, Transform* lower, Transform* end, Vector3 bend);

  std::array<IKEffector, kEffectorCount> effectors_;
  Transform *hips_ = nullptr, *leftUpperArm_ = nullptr, *leftLowerArm_ = nullptr, *leftHand_ = nullptr,
            *rightUpperArm_ = nullptr, *rightLowerArm_ = nullptr, *rightHand_ = nullptr,
            *leftUpperLeg_ = nullptr, *leftLowerLeg_ = nullptr, *leftFoot_ = nullptr,
            *rightUpperLeg_ = nullptr, *rightLowerLeg_ = nullptr, *rightFoot_ = nullptr;
  bool bonesFound_ = false;
  std::array<bool, kEffectorCount> badTargetReported_{};
  BonePoseMemory memory_;
};

// The descendant of `root` named after `bone`, or null.
Transform* FindBone(Transform& root, std::string_view name);

}  // namespace engine
