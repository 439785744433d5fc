// The inside of PhysicsWorld: the Bullet world and the proxies that tie each
// Collider and Rigidbody to their Bullet objects. Private to this folder.
//   - A Rigidbody is one btRigidBody; its solid colliders (on its object and on
//     children without a body of their own) are the children of its shape.
//   - A static or trigger collider has a collision object of its own; triggers
//     never push and are moved to their transform before every step.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

struct BodyProxy;
struct ColliderProxy;

// Kept in every Bullet object's user pointer.
struct ObjectTag {
  ColliderProxy* collider = nullptr;  // the collider owning this object, if any
  BodyProxy* body = nullptr;          // the body it moves with, if any
};

// Broadphase groups: which kinds of objects may meet at all.
enum Group : int {
  kStatic = 1,
  kDynamic = 2,
  kKinematic = 4,
  kTrigger = 8,         // trigger without a body
  kTriggerOnBody = 16,  // trigger moving with a body
  kAllGroups = 31,
};
int MaskOf(int group);

struct ColliderProxy {
  Collider* owner = nullptr;
  std::size_t index = 0;  // in Impl::colliders
  BodyProxy* body = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object (static or trigger)
  ObjectTag tag;
  ColliderShape built;      // what `shape` was made from, and its last pose
  btTransform localToBody;  // when a child of the body's shape
  int childIndex = -1;
  int layer = 0;
  bool dirty = true;
  bool badPoseReported = false;
};

struct BodyProxy {
  Rigidbody* owner = nullptr;
  std::size_t index = 0;  // in Impl::bodies
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderProxy*> children;  // solid colliders, in shape child order
  ObjectTag tag;
  Vector3 lastPos{0, 0, 0};
  Quaternion lastRot{1, 0, 0, 0};
  Vector3 preStepPos{0, 0, 0};
  // The velocities going into this step and the one before: the speed of an
  // approach that the solver already slowed before first touch.
  Vector3 stepVelocity{0, 0, 0}, previousStepVelocity{0, 0, 0};
  bool direct = false;  // the single child's shape is the body's shape
  bool inWorld = false;
  int layer = 0;
  int group = kDynamic;
  bool dirty = true;
  bool badPoseReported = false;
};

// A raycast vehicle's tie to its chassis: when the chassis leaves the
// simulation the world takes the action out and clears the hook.
struct VehicleHook {
  btRigidBody* chassis = nullptr;
  btActionInterface* action = nullptr;
};

struct PairKey {
  std::uint64_t a = 0, b = 0;
  friend bool operator==(const PairKey&, const PairKey&) = default;
};
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const { return std::hash<std::uint64_t>()(k.a * 1000003u ^ k.b); }
};
struct Pair {
  Ref<Collider> a, b;
  bool trigger = false;
};
struct ContactEvent {
  enum Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit } kind = TriggerEnter;
  PairKey key;
  Ref<Collider> a, b;
  std::vector<ContactPoint> contacts;  // as `a` sees them
  Vector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
};

btVector3 ToBt(Vector3 v);
btQuaternion ToBt(Quaternion q);
Vector3 FromBt(const btVector3& v);
Quaternion FromBt(const btQuaternion& q);
// The shape's pose, or the origin when the transform is not finite.
btTransform PoseOf(const ColliderShape& s);
void ApplyConstraints(btRigidBody& body, RigidbodyConstraints c);
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s);
bool SameDimensions(const ColliderShape& a, const ColliderShape& b);
// The collider a contact or hit on `object` belongs to (child `index` of a body).
Collider* ResolveCollider(const btCollisionObject* object, int index);

}  // namespace engine::physics_detail

namespace engine {

struct PhysicsWorld::Impl {
  using ColliderProxy = physics_detail::ColliderProxy;
  using BodyProxy = physics_detail::BodyProxy;

  explicit Impl(PhysicsWorld& outer);
  ~Impl();

  PhysicsWorld& outer;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::vector<std::unique_ptr<ColliderProxy>> colliders;
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::unordered_map<physics_detail::PairKey, physics_detail::Pair, physics_detail::PairKeyHash>
      pairs;

  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;
  std::array<std::uint32_t, kLayerCount> ignored{};  // bit b of row a: a and b pass
  bool structureDirty = false;
  bool refilter = false;
  long syncedFrame = -1;
  std::vector<const btCollisionObject*> rayScratch;  // reused by every ray cast
  std::vector<physics_detail::VehicleHook*> vehicles;

  void AddVehicle(physics_detail::VehicleHook& hook);
  void RemoveVehicle(physics_detail::VehicleHook& hook);
  void ForgetVehiclesOf(const btRigidBody* chassis);

  void Remove(Collider& collider);

  // Structure (physics_structure.cpp).
  void RebuildStructure();
  void RebuildCollider(ColliderProxy& p);
  void RebuildBody(BodyProxy& b);
  void RemoveOwnObject(ColliderProxy& p);
  void RemoveBodyFromWorld(BodyProxy& b);
  void DetachFromBody(ColliderProxy& p);
  void ReaddAll();
  BodyProxy* BodyFor(const Collider& c) const;

  // Stepping (physics_step.cpp).
  void EnsureReady();
  void SyncPoses();
  void SyncBodyPose(BodyProxy& b);
  void SyncColliderPose(ColliderProxy& p);
  void ApplyForces(float dt);
  void WriteBack();
  void Step(float dt);

  // Contacts and callbacks (physics_contacts.cpp).
  std::vector<physics_detail::ContactEvent> CollectContacts();
  void Deliver(const std::vector<physics_detail::ContactEvent>& events);
  void DropPairsOf(Collider& c, bool notify);
  // Queries see the poses of this frame (physics_queries.cpp).
  void Refresh();

  bool Ignored(int a, int b) const { return (ignored[static_cast<std::size_t>(a & 31)] >> (b & 31)) & 1u; }
  bool SeesTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  }
};

}  // namespace engine
