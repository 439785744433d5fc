// CharacterController: moves a walking character (the keeper in all its forms,
// and the AI creatures). Move(move, jump) once per frame checks the ground,
// turns and leans the body and feeds the animator; the after-animation hook
// turns the step's root motion (or the speed values) into the body's velocity,
// which the next physics steps integrate.
#pragma once

#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"
#include "game/player/min_max.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace game {

struct Grounder;
class IFootGroundingSolver;

class CharacterController : public engine::Component, public engine::IAnimatorMoveHandler {
 public:
  engine::Ref<engine::Animator> m_Character;
  bool UseRootMotion = true;
  float m_WalkMovementSpeed = 2;
  MinMax m_RunMovementSpeed{2, 5};
  float m_MovingTurnSpeed = 360;
  float m_StationaryTurnSpeed = 180;
  float m_JumpPower = 12;
  float m_AirMovementSpeed = 5;
  float m_RunDampThreshold = 0.5f;
  float m_MoveSpeedMultiplier = 1;
  float m_AnimSpeedMultiplier = 1;
  float m_LeanAngle = 10;
  engine::LayerMask ForwardMask;
  float ForwarCastHeight = 0;
  float ForwarCastDistance = 0;
  std::shared_ptr<const Grounder> m_Grounder;
  float m_GravityMultiplier = 2;
  float m_GroundCheckDistance = 0.2f;
  float m_GroundCheckDistanceOffset = 0.1f;
  engine::LayerMask GroundMask;
  float SpeedChange = 100;

  void Start() override;
  void Move(engine::Vector3 move, bool jump);
  void OnAnimatorMove() override;
  void SetHoveringState(bool state);
  void SetRunMovementSpeed_Diff_3(float walkspeed, float runspeed);
  void SetTurningSpeed(float StationaryTurnSpeed, float MovTurnSpeed);
  void ChangeGrounder(std::shared_ptr<const Grounder> grounder);
  bool CanMove(engine::Vector3 direction) const;

  // Read-only views of the last Move.
  bool IsGrounded() const { return m_IsGrounded; }
  float TurnAmount() const { return m_TurnAmount; }
  float ForwardAmount() const { return m_ForwardAmount; }
  float RunAmount() const { return m_RunAmount; }
  float AngleDiff() const { return m_AngleDiff; }
  engine::Vector3 MoveDirection() const { return m_MoveDirection; }
  bool CanMoveForward() const { return CanMoveForward_; }
  bool Interacting() const { return Interacting_; }
  bool Hovering() const { return _hovering; }
  float GroundCheckDistance() const { return m_GroundCheckDistance; }
  float GroundCheckDistanceOffset() const { return m_GroundCheckDistanceOffset; }
  engine::Rigidbody* Body() const { return m_Rigidbody.Get(); }
  engine::Animator* BodyAnimator() const { return m_Animator.Get(); }

  // Signed degrees from the facing's heading to the move's, in (-180, 180].
  static float HeadingDifference(engine::Vector3 facing, engine::Vector3 move);

 private:
  void HandleGroundedMovement(bool jump);
  void HandleAirborneMovement();
  void ApplyExtraTurnRotation();
  void UpdateSharpTurnAngle();
  void Lean(engine::Vector3 local);
  void UpdateAnimator(engine::Vector3 local);
  void UpdateGroundingWeight();
  void UpdateConstraints();
  static void SwapHoverCameras(bool moving);

  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::CapsuleCollider> m_Capsule;
  engine::Ref<engine::Component> m_GrounderIKComponent;
  IFootGroundingSolver* m_GrounderIK = nullptr;  // the interface of the component above
  engine::Transform* m_Transform = nullptr;
  bool m_IsGrounded = false;
  float m_TurnAmount = 0;
  float m_ForwardAmount = 0;
  float m_RunAmount = 0;
  float m_OrigGroundCheckDistance = 0;
  float m_OrigGroundCheckOffsetDistance = 0;
  float m_AngleDiff = 0;
  engine::Vector3 m_MoveDirection{0, 0, 1};
  bool m_Jumping = false;
  bool CanMoveForward_ = true;
  bool Interacting_ = false;
  bool _hovering = false;
};

}  // namespace game
