// Rigidbody: makes its object (and the colliders on it and its children) a
// moving body. Dynamic bodies fall, are pushed and write their pose back to the
// transform after every physics step; kinematic ones follow their transform.
// Forces wait for the next step; velocities read what the last step left.
#pragma once

#include "engine/core/component.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyProxy;
}

enum class ForceMode {
  Force,           // mass * distance / time^2, over the step
  Acceleration,    // distance / time^2, over the step, ignoring mass
  Impulse,         // mass * distance / time, at once
  VelocityChange,  // distance / time, at once, ignoring mass
};

// Bit flags; position freezes are along world axes.
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(unsigned(a) & unsigned(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return RigidbodyConstraints(~unsigned(a) & unsigned(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (unsigned(set) & unsigned(flags)) != 0;
}

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  Vector3 Velocity() const { return velocity_; }
  void SetVelocity(Vector3 v);
  // Radians per second, world axes.
  Vector3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 w);

  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  float Mass() const { return mass_; }
  void SetMass(float mass);
  // Velocity lost per second: v *= 1 / (1 + drag * dt) every step.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // The body's pose is set at the next step (kinematic bodies sweep there).
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  // The body's pose as the physics sees it (the transform's, between steps).
  Vector3 Position() const;
  Quaternion Rotation() const;

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void ChangedSettings();

  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  // Waiting for the next step.
  Vector3 forceAccel_{0, 0, 0};     // per second squared, already divided by mass
  Vector3 deltaVelocity_{0, 0, 0};  // at once
  Vector3 torqueAccel_{0, 0, 0};     // per second squared, ignoring inertia
  Vector3 deltaAngular_{0, 0, 0};    // at once, ignoring inertia
  Vector3 torque_{0, 0, 0};          // over the step, through the inertia
  Vector3 angularImpulse_{0, 0, 0};  // at once, through the inertia
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
  Vector3 movePosition_{0, 0, 0};
  Quaternion moveRotation_{1, 0, 0, 0};

  PhysicsWorld* physics_ = nullptr;
  physics_detail::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
