// PhysicsWorld: the world system that runs the rigid-body simulation (Bullet,
// hidden here). Each fixed step it pushes moved transforms and waiting forces
// into the bodies, steps once, writes dynamic bodies back to their transforms
// and delivers trigger and collision callbacks. Physics (physics.h) is the
// game's face of it; colliders and bodies register themselves when enabled.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/physics/physics.h"

class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld final : public WorldSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The live world's physics (created on first use).
  static PhysicsWorld& Current();

  void FixedStep(float dt) override;

  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);
  bool QueriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  void SyncTransforms();

  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
               LayerMask mask, QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                     LayerMask mask, QueryTriggerInteraction triggers);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit,
                  float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                    LayerMask mask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                       QueryTriggerInteraction triggers);

  // Every enabled collider (static geometry included), for baking and drawing.
  std::vector<Collider*> Colliders() const;
  std::size_t BodyCount() const;
  // Counts solid colliders without a body coming and going (a gate's lock
  // opening), so the navigation mesh knows its ground changed.
  int StaticChanges() const { return staticChanges_; }

  // Called by the components.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  // As Unregister, without exit callbacks: for a collider being torn down.
  void Forget(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void ShapeChanged(Collider& collider);
  void SettingsChanged(Rigidbody& body);
  void ConstraintsChanged(Rigidbody& body);
  void Woken(Rigidbody& body);
  bool Sleeping(const Rigidbody& body) const;

  // Opaque outside this folder.
  struct Impl;
  // For this folder's vehicles: the Bullet body behind `body` once it is in
  // the simulation (built on demand), or null; and the inside of the world.
  btRigidBody* BodyInWorld(const Rigidbody& body);
  Impl& Inside() { return *impl_; }

 private:
  void CountStaticChange(const Collider& collider);

  std::unique_ptr<Impl> impl_;
  int staticChanges_ = 0;
};

}  // namespace engine
