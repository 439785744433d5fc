// TransformPositionLerp: keeps a held prop glued to a bone of the character
// that carries it (a bucket in the hand), every physics step while a pose is
// on. StartLerp(true/false) is called as the pose is switched on and off; the
// prop may be parented to the carrier or the bone meanwhile.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {
class Animator;
}

namespace game {

class TransformPositionLerp : public engine::Component {
 public:
  bool IsPlayer = false;
  bool MakeChild = false;
  bool MakeChildOfBone = false;
  engine::Ref<engine::Animator> m_Animator;
  // The bone's object name under the carrier ("RightHand").
  std::string BoneToFollow;
  engine::Vector3 PositionOffset{0, 0, 0};
  engine::Vector3 RotationOffset{0, 0, 0};
  bool LerpPosition = false;
  float PositionLerpSpeed = 2;
  float PositionLerpTimer = 0;
  engine::Ref<engine::Transform> currentParent;
  float speed = 0;

  void FixedUpdate() override;

  void StartLerp(bool value);

 private:
  engine::Transform* Bone() const;
  void FollowBone(const engine::Transform& bone);
};

}  // namespace game
