/*
 * Checks what game code asks of a body and keeps it in members that PhysicsWorld, a friend, can
 * read. Setters and force calls refuse bad numbers, store the request, then tell the physics world
 * through physics_. That pointer may be null, so it is tested before each use here and a request
 * made without a world is simply kept.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Nothing that is not a number may reach the simulation.
bool Refused(const Rigidbody& body, bool ok, const char* what) {
  if (ok) return false;
  Log::Error("rigidbody on '" + body.Name() + "': " + what + " is not finite; ignored");
  return true;
}
}  // namespace

Rigidbody::~Rigidbody() {
  if (physics_) physics_->Unregister(*this);
}

void Rigidbody::OnEnable() { gameObject().world().System<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

void Rigidbody::ChangedSettings() {
  if (physics_) physics_->SettingsChanged(*this);
}

void Rigidbody::SetVelocity(Vector3 v) {
  // A refused value leaves the old velocity in place and does not wake the body.
  if (Refused(*this, Finite(v), "velocity")) return;
  velocity_ = v;
  WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (Refused(*this, Finite(w), "angular velocity")) return;
  angularVelocity_ = w;
  WakeUp();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Repeating the current value costs nothing: the physics world is told only of a real change.
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  ChangedSettings();
}

void Rigidbody::SetUseGravity(bool use) {
  if (use == useGravity_) return;
  useGravity_ = use;
  WakeUp();
}

void Rigidbody::SetMass(float mass) {
  // Zero is refused because AddForce divides by the mass.
  if (!std::isfinite(mass) || mass <= 0) {
    Log::Error("rigidbody on '" + Name() + "': mass must be a positive number; kept " +
               std::to_string(mass_));
    return;
  }
  mass_ = mass;
  ChangedSettings();
}

void Rigidbody::SetDrag(float drag) {
  if (Refused(*this, std::isfinite(drag), "drag")) return;
  // A negative drag would make the damping factor exceed 1 and speed the body up, so -2 is stored
  // as 0.
  drag_ = std::max(0.0f, drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  if (Refused(*this, std::isfinite(drag), "angular drag")) return;
  angularDrag_ = std::max(0.0f, drag);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  if (c == constraints_) return;
  constraints_ = c;
  if (physics_) physics_->ConstraintsChanged(*this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (Refused(*this, Finite(force), "force")) return;
  switch (mode) {
    // A force of 10 on a mass of 2 adds 5. The division happens now, so a later SetMass does not
    // alter what is already queued.
    case ForceMode::Force: forceAccel_ += force / mass_; break;
    case ForceMode::Acceleration: forceAccel_ += force; break;
    case ForceMode::Impulse: deltaVelocity_ += force / mass_; break;
    case ForceMode::VelocityChange: deltaVelocity_ += force; break;
  }
  WakeUp();
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
  // The direction is turned to world axes at the time of the call; AddForce then checks the
  // result.
  AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (Refused(*this, Finite(torque), "torque")) return;
  switch (mode) {
    // Not divided here: torque and angular impulse still have to pass through the inertia, so they
    // are summed apart from the modes that ignore it.
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: torqueAccel_ += torque; break;
    case ForceMode::Impulse: angularImpulse_ += torque; break;
    case ForceMode::VelocityChange: deltaAngular_ += torque; break;
  }
  WakeUp();
}

void Rigidbody::MovePosition(Vector3 position) {
  if (Refused(*this, Finite(position), "position")) return;
  // A second call before the step replaces the first. The flag is needed because every position,
  // the origin included, is a valid target.
  movePosition_ = position;
  hasMovePosition_ = true;
  WakeUp();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (Refused(*this, Finite(rotation), "rotation")) return;
  moveRotation_ = glm::normalize(rotation);
  hasMoveRotation_ = true;
  WakeUp();
}

Vector3 Rigidbody::Position() const { return transform().Position(); }
Quaternion Rigidbody::Rotation() const { return transform().Rotation(); }

bool Rigidbody::IsSleeping() const { return physics_ && physics_->Sleeping(*this); }

void Rigidbody::WakeUp() {
  if (physics_) physics_->Woken(*this);
}

}  // namespace engine
