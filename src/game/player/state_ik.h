// StateIK: pins a character's body, shoulders, hands and feet to the target
// points of an action spot (the trash bin's lid, a car seat, a riding saddle)
// while the action runs, moves a held prop along with it and poses the hands.
// LookAtIKHandler: the player looks toward the camera while it is beside or
// behind a player who stands still, fading in and out over half a second.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/core/update_optimizer.h"

namespace engine {
class BodyIK;
class Camera;
class HandPoser;
class LookAtIK;
class Rigidbody;
}  // namespace engine

namespace game {

class TransformPositionLerp;

class StateIK : public engine::Component {
 public:
  bool Manual = true;
  bool IsPlayer = false;
  engine::Ref<engine::BodyIK> Body;
  bool ReFetchPlayerIk = false;
  bool EffectPostion = true;
  bool EffectRotation = false;
  engine::Ref<engine::Transform> _Body;
  engine::Ref<engine::Transform> RightShoulder, LeftShoulder, RightHand, LeftHand, RightFoot, LeftFoot;
  engine::Ref<engine::HandPoser> RightHandPoser, LeftHandPoser;
  engine::Ref<engine::Transform> RightHandPoseTransfrom, LeftHandPoseTransForm;
  engine::Ref<TransformPositionLerp> m_lerp;
  engine::Vector3 DefaultPos{0, 0, 0};
  engine::Quaternion DefaultRot{1, 0, 0, 0};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetIk(bool status);
  void Reset();
};

class LookAtIKHandler : public engine::Component, public IUpdateOptimizer {
 public:
  engine::Ref<engine::Camera> camera;
  float viewAngle = 150;
  engine::Ref<engine::LookAtIK> LIK;
  engine::Ref<engine::Rigidbody> m_RigidBody;
  bool look = false;
  float w = 0;

  void Start() override;
  void OnEnable() override { AddUpdate(); }
  void OnDisable() override { RemoveUpdate(); }

  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override;

 private:
  bool registered_ = false;
};

}  // namespace game
