/*
 * Drives the character's body from a movement vector. Each Move probes the ground, handles the
 * jump or the fall, and derives forward, run and turn amounts; the turning, leaning, animator,
 * foot and constraint steps then read those fields, so their order matters. OnAnimatorMove turns
 * the same fields into horizontal velocity and leaves the vertical part to jumping and gravity.
 * The interacting flag is read back from the animator late in one Move and stops movement in the
 * next.
 */
#include "game/player/character_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/player/camera_manager.h"
#include "game/player/foot_grounding_solver.h"
#include "game/player/grounder.h"

namespace game {

using engine::RigidbodyConstraints;
using engine::Vector3;

namespace {

constexpr float kParameterDamping = 0.1f;

// Degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Heading(Vector3 v) { return std::atan2(v.x, v.z) * engine::kRad2Deg; }

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void CharacterController::Start() {
  m_Animator = GetComponent<engine::Animator>();
  m_Rigidbody = GetComponent<engine::Rigidbody>();
  m_Capsule = GetComponent<engine::CapsuleCollider>();
  // The first component in the hierarchy that implements the solver interface wins. Both pointers
  // are set together because UpdateGroundingWeight tests the component before it uses the
  // interface.
  for (engine::Component* c : gameObject().GetComponentsInChildren<engine::Component>()) {
    if (auto* solver = dynamic_cast<IFootGroundingSolver*>(c)) {
      m_GrounderIKComponent = c;
      m_GrounderIK = solver;
      break;
    }
  }
  if (m_Rigidbody) {
    m_Rigidbody->SetUseGravity(true);
    m_Rigidbody->SetConstraints(RigidbodyConstraints::FreezeRotation);
  }
  m_Transform = &transform();
  // Jumping and rising overwrite the working probe lengths, and falling restores them from these
  // copies. A length changed after Start therefore lasts only until the next fall.
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
  m_OrigGroundCheckOffsetDistance = m_GroundCheckDistanceOffset;
  m_MoveDirection = m_Transform->Forward();
  if (!m_Grounder) engine::Log::Error("There is No Grounder Assign To this Object");
}

void CharacterController::Move(Vector3 move, bool jump) {
  if (!m_Grounder || !m_Transform) return;
  if (!std::isfinite(move.x) || !std::isfinite(move.y) || !std::isfinite(move.z)) {
    // A broken move would poison the body's rotation; stand still instead.
    engine::Log::Error("CharacterController '" + Name() + "': move is not finite, standing still");
    move = engine::Vectors::zero;
  }
  if (Interacting_) move = engine::Vectors::zero;

  m_MoveDirection = move;
  // Standing still counts as moving straight ahead, which keeps the sharp-turn angle at 0. The
  // direction is stored before the shortening below, so OnAnimatorMove compares the raw input
  // length with its walk limit.
  if (engine::Magnitude(move) == 0) m_MoveDirection = m_Transform->Forward();
  // Only longer input is cut to length 1; a half-pushed stick keeps its 0.5 and so its slower
  // pace.
  if (engine::Magnitude(move) > 1) move = engine::Normalized(move);
  Vector3 local = m_Transform->InverseTransformDirection(move);

  m_IsGrounded = m_Grounder->Grounded(*m_Transform, m_GroundCheckDistance, m_GroundCheckDistanceOffset,
                                      GroundMask, this);
  if (m_IsGrounded)
    HandleGroundedMovement(jump);
  else
    HandleAirborneMovement();

  if (_hovering) SwapHoverCameras(engine::Magnitude(local) > 0);

  CanMoveForward_ = CanMove(m_Transform->Forward());
  // An obstacle ahead stops the forward amount but not the turn amount, so the character can still
  // turn away from a wall.
  m_ForwardAmount = CanMoveForward_ ? local.z : 0.0f;
  // A forward amount of 0.5 gives 50, and a backward one gives 0.
  m_RunAmount = 100.0f * engine::Clamp01(m_ForwardAmount);
  m_TurnAmount = std::atan2(local.x, local.z);

  ApplyExtraTurnRotation();
  UpdateSharpTurnAngle();
  Lean(local);
  UpdateAnimator(local);
  UpdateGroundingWeight();
  UpdateConstraints();
}

void CharacterController::HandleGroundedMovement(bool jump) {
  if (!jump || !m_IsGrounded) return;
  if (m_Animator) m_Animator->CrossFadeInFixedTime("Jump", 0.1f);
  m_GroundCheckDistance = 0;
  m_GroundCheckDistanceOffset = 0;
  if (m_Rigidbody) {
    // UpdateConstraints freezes the height while grounded, so that has to be lifted before the
    // upward velocity can take effect.
    m_Rigidbody->SetConstraints(m_Rigidbody->Constraints() & ~RigidbodyConstraints::FreezePositionY);
    Vector3 v = m_Rigidbody->Velocity();
    m_Rigidbody->SetVelocity({v.x, m_JumpPower, v.z});
  }
  // The rest of this Move then treats the body as airborne; otherwise UpdateConstraints would
  // freeze the height again in the same call.
  m_IsGrounded = false;
  if (m_Animator) m_Animator->applyRootMotion = false;
}

void CharacterController::HandleAirborneMovement() {
  if (!m_Rigidbody) return;
  Vector3 gravity = engine::Physics::Gravity();
  // The engine already applies gravity once, so only the excess is added: a multiplier of 2 adds
  // one more gravity, and 1 adds nothing.
  m_Rigidbody->AddForce(gravity * m_GravityMultiplier - gravity);
  // Rising, the rays stay too short to catch the ground; falling, they reach again.
  if (m_Rigidbody->Velocity().y < 0) {
    m_GroundCheckDistance = m_OrigGroundCheckDistance;
    m_GroundCheckDistanceOffset = m_OrigGroundCheckOffsetDistance;
  } else {
    m_GroundCheckDistance = 0.01f;
    m_GroundCheckDistanceOffset = 0.01f;
  }
}

void CharacterController::SwapHoverCameras(bool moving) {
  CameraManager* rig = CameraManager::Instance();
  if (!rig) return;
  if (rig->StateCamDefault) rig->StateCamDefault->SetActive(!moving);
  if (rig->HoveringStateCamera) rig->HoveringStateCamera->SetActive(moving);
}

bool CharacterController::CanMove(Vector3 direction) const {
  // The ray starts above the object's position by the cast height, and trigger volumes do not
  // count as obstacles.
  Vector3 origin = transform().Position() + Vector3(0, ForwarCastHeight, 0);
  return !engine::Physics::Raycast(origin, direction, ForwarCastDistance, ForwardMask,
                                   engine::QueryTriggerInteraction::Ignore);
}

void CharacterController::ApplyExtraTurnRotation() {
  float turnSpeed = engine::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, engine::Clamp01(m_ForwardAmount));
  // The turn amount is in radians and enters the product as it is.
  m_Transform->Rotate({0, m_TurnAmount * turnSpeed * engine::Time::DeltaTime(), 0});
}

// Signed turn from facing to move, above -180 and up to 180. Facing 170 and moving at -170 gives
// -340, which wraps to 20, the short way round.
float CharacterController::HeadingDifference(Vector3 facing, Vector3 move) {
  float d = std::fmod(Heading(move) - Heading(facing), 360.0f);
  if (d < 0) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

void CharacterController::UpdateSharpTurnAngle() {
  m_AngleDiff = HeadingDifference(m_Transform->Forward(), m_MoveDirection);
}

void CharacterController::Lean(Vector3 local) {
  if (!m_IsGrounded || !m_Character) return;
  float pitch = -(m_LeanAngle * local.z) * engine::Clamp01(m_RunAmount);
  float roll = local.x * m_LeanAngle * -3.5f;
  engine::Transform& model = m_Character->transform();
  // Eases towards the target lean instead of snapping: at 60 frames a second each call covers 0.25
  // of the remaining angle. In the air the method returns early and the model keeps its last lean.
  model.SetLocalRotation(engine::Slerp(model.LocalRotation(), engine::Euler(pitch, 0, roll),
                                       engine::Time::DeltaTime() * 15.0f));
}

void CharacterController::UpdateAnimator(Vector3 local) {
  engine::Animator* a = m_Animator.Get();
  if (!a) return;
  float dt = engine::Time::DeltaTime();
  m_Jumping = a->GetBool("Jumping");
  Interacting_ = a->GetBool("Interacting");
  a->SetFloat("Walk", m_ForwardAmount, kParameterDamping, dt);
  a->SetFloat("Turn", m_TurnAmount, kParameterDamping, dt);
  // Run receives its 0 to 100 amount only above three quarters forward: 0.8 aims for 80, while 0.5
  // aims for the fixed 3.
  a->SetFloat("Run", m_ForwardAmount > 0.75f ? m_RunAmount : 3.0f, m_RunDampThreshold, dt);
  a->SetBool("OnGround", m_IsGrounded);
  a->SetBool("CanMove", CanMoveForward_);
  float vertical = m_IsGrounded || !m_Rigidbody ? 0.0f : m_Rigidbody->Velocity().y;
  a->SetFloat("JumpHeight", vertical, kParameterDamping, dt);
  a->SetFloat("JumpForward", m_ForwardAmount, kParameterDamping, dt);
  // The jumping flag may still be set once the ground is found again. The state tests keep the
  // landing fade from being restarted on each call while it already plays.
  if (m_Jumping && m_IsGrounded) {
    if (m_ForwardAmount > 0.1f) {
      if (!a->IsCurrentState("RunLand")) a->CrossFadeInFixedTime("RunLand", 0.1f);
    } else if (!a->IsCurrentState("Land")) {
      a->CrossFadeInFixedTime("Land", 0.1f);
    }
  }
  a->SetFloat("AngleDeltaRad", m_AngleDiff * engine::kDeg2Rad);
  a->speed = m_IsGrounded && engine::Magnitude(local) > 0 ? m_AnimSpeedMultiplier : 1.0f;
}

void CharacterController::UpdateGroundingWeight() {
  if (!m_GrounderIKComponent) return;
  float target = m_IsGrounded ? 1.0f : 0.5f;
  // The weight moves by 2 per second, so going between 1 on the ground and 0.5 in the air takes a
  // quarter of a second.
  float w = engine::MoveTowards(m_GrounderIK->GroundingWeight(), target, engine::Time::DeltaTime() * 2.0f);
  m_GrounderIK->SetGroundingWeight(w);
}

void CharacterController::UpdateConstraints() {
  if (!m_Rigidbody) return;
  if (m_IsGrounded)
    m_Rigidbody->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  else
    m_Rigidbody->SetConstraints(m_Rigidbody->Constraints() & ~RigidbodyConstraints::FreezePositionY);
}

void CharacterController::OnAnimatorMove() {
  if (!m_Rigidbody || !m_Transform) return;
  float dt = engine::Time::DeltaTime();
  Vector3 v = m_Rigidbody->Velocity();
  Vector3 horizontal;
  // The time test protects the division by dt below; a zero step takes the air branch.
  if (m_IsGrounded && !m_Jumping && dt > 0) {
    if (UseRootMotion) {
      Vector3 delta = m_Animator ? m_Animator->DeltaPosition() : engine::Vectors::zero;
      // Turns this frame's animation displacement into a speed: 0.05 units in 0.02 seconds is 2.5
      // per second when the multiplier and SpeedChange add up to 1.
      horizontal = Flat(delta) * (m_MoveSpeedMultiplier + SpeedChange) / dt;
    } else {
      float speed = engine::Magnitude(m_MoveDirection) < 0.85f
                        ? m_WalkMovementSpeed
                        : engine::Lerp(m_RunMovementSpeed.min, m_RunMovementSpeed.max,
                                       engine::Clamp01(m_RunAmount));
      horizontal = Flat(m_Transform->Forward()) * speed * m_ForwardAmount;
    }
  } else {
    horizontal = Flat(m_Transform->Forward()) * m_AirMovementSpeed * m_ForwardAmount;
  }
  // The vertical speed is passed through unchanged, or this would cancel the jump and the fall.
  m_Rigidbody->SetVelocity({horizontal.x, v.y, horizontal.z});
}

void CharacterController::SetHoveringState(bool state) {
  _hovering = state;
  engine::PreferenceStore::Current().SetInt(keys::kHovering, state ? 1 : 0);
}

void CharacterController::SetRunMovementSpeed_Diff_3(float walkspeed, float runspeed) {
  m_WalkMovementSpeed = walkspeed;
  m_RunMovementSpeed = {walkspeed, runspeed};
}

void CharacterController::SetTurningSpeed(float StationaryTurnSpeed, float MovTurnSpeed) {
  m_StationaryTurnSpeed = StationaryTurnSpeed;
  m_MovingTurnSpeed = MovTurnSpeed;
}

// Passing null makes Move return at once until another grounder is set.
void CharacterController::ChangeGrounder(std::shared_ptr<const Grounder> grounder) {
  m_Grounder = std::move(grounder);
}

}  // namespace game
