// One physics step: moved transforms and waiting forces go into the bodies,
// Bullet steps once, dynamic bodies write their pose back, callbacks follow.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

using namespace physics_detail;

namespace {
constexpr float kPoseEpsilon = 1e-5f;

// q and -q are the same rotation, hence the absolute value of the dot product; for unit
// quaternions it is 1 when they agree. The tolerance absorbs the rounding in a recomputed local
// pose, which would otherwise make resting children look moved.
bool Differs(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() > kPoseEpsilon * kPoseEpsilon ||
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) > kPoseEpsilon;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) { return Finite(Vector3(q.x, q.y, q.z)) && std::isfinite(q.w); }

// A transform that is not a number never reaches Bullet; said once per object.
bool RefusedPose(Vector3 p, Quaternion q, const Component& owner, bool& reported) {
  if (Finite(p) && Finite(q)) {
    // A good pose clears the flag, so an object that recovers and then fails again is reported
    // again.
    reported = false;
    return false;
  }
  if (!reported)
    Log::Error("physics: the transform of '" + owner.Name() +
               "' is not finite; its body or collider stays where it was");
  reported = true;
  return true;
}

Vector3 Masked(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
               RigidbodyConstraints z) {
  if (HasAny(c, x)) v.x = 0;
  if (HasAny(c, y)) v.y = 0;
  if (HasAny(c, z)) v.z = 0;
  return v;
}
Vector3 FreeLinear(Vector3 v, RigidbodyConstraints c) {
  return Masked(v, c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                RigidbodyConstraints::FreezePositionZ);
}
Vector3 FreeAngular(Vector3 v, RigidbodyConstraints c) {
  return Masked(v, c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                RigidbodyConstraints::FreezeRotationZ);
}
}  // namespace

// Carries out postponed work. Code that finds a change only sets a flag, so bodies are not rebuilt
// in the middle of a loop over them.
void PhysicsWorld::Impl::EnsureReady() {
  if (refilter) ReaddAll();
  if (structureDirty) RebuildStructure();
}

// The order matters. SyncPoses can discover changes that need a rebuild, so EnsureReady runs again
// before forces reach the bodies. Callbacks come last: they see the poses of this step, and no
// loop over bodies is running when they add or remove things.
void PhysicsWorld::Impl::Step(float dt) {
  EnsureReady();
  SyncPoses();
  EnsureReady();
  ApplyForces(dt);
  // With zero substeps allowed Bullet advances exactly once by dt, without keeping leftover time
  // or interpolating.
  world->stepSimulation(dt, 0, dt);
  std::vector<ContactEvent> events = CollectContacts();
  WriteBack();
  Deliver(events);
}

void PhysicsWorld::Impl::SyncPoses() {
  syncedFrame = Time::FrameCount();
  for (auto& b : bodies)
    if (b->inWorld) SyncBodyPose(*b);
  for (auto& p : colliders)
    if (p->object) SyncColliderPose(*p);
}

void PhysicsWorld::Impl::SyncBodyPose(BodyProxy& b) {
  Rigidbody& rb = *b.owner;
  Transform& t = rb.transform();
  // Requested moves go into the transform first, so the comparison below picks them up like any
  // other change.
  if (rb.hasMovePosition_) t.SetPosition(rb.movePosition_);
  if (rb.hasMoveRotation_) t.SetRotation(rb.moveRotation_);
  rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
  Vector3 pos = t.Position();
  Quaternion rot = t.Rotation();
  if (RefusedPose(pos, rot, rb, b.badPoseReported)) return;
  btRigidBody& body = *b.body;
  btTransform pose(ToBt(rot), ToBt(pos));
  // lastPos and lastRot hold the pose on which transform and body last agreed. A difference means
  // the transform was moved from outside, so the body is placed there and woken.
  if (pos != b.lastPos || rot != b.lastRot) {
    body.setWorldTransform(pose);
    // For a kinematic body Bullet derives its velocity from the gap between the interpolation pose
    // and the new pose. Setting both would make it push others as if it stood still.
    if (!rb.isKinematic_) body.setInterpolationWorldTransform(pose);
    body.activate(true);
    world->updateSingleAabb(&body);
    b.lastPos = pos;
    b.lastRot = rot;
  }
  // Kept for WriteBack, which restores frozen axes from it.
  b.preStepPos = pos;
  if (t.gameObject().Layer() != b.layer) {
    b.dirty = true;
    structureDirty = true;
  }
  // Children that moved or resized against the body.
  btTransform inverse = pose.inverse();
  bool moved = false;
  for (ColliderProxy* child : b.children) {
    ColliderShape s = ColliderShape::Of(*child->owner);
    if (RefusedPose(s.position, s.rotation, *child->owner, child->badPoseReported)) continue;
    // These changes cannot be patched into the existing shape, so the child is marked and left for
    // the rebuild.
    if (!SameDimensions(s, child->built) || s.lineage != child->built.lineage ||
        child->owner->gameObject().Layer() != child->layer) {
      child->dirty = true;
      structureDirty = true;
      continue;
    }
    btTransform local = inverse * PoseOf(s);
    if (!Differs(local, child->localToBody)) continue;
    // Without a compound there is no child transform to adjust, so the body itself has to be
    // rebuilt.
    if (!b.compound) {
      b.dirty = true;
      structureDirty = true;
      continue;
    }
    child->localToBody = local;
    // The false postpones the bounds update, which then runs once after the loop however many
    // children moved.
    b.compound->updateChildTransform(child->childIndex, local, false);
    moved = true;
  }
  if (moved) {
    b.compound->recalculateLocalAabb();
    world->updateSingleAabb(&body);
  }
}

void PhysicsWorld::Impl::SyncColliderPose(ColliderProxy& p) {
  ColliderShape s = ColliderShape::Of(*p.owner);
  if (RefusedPose(s.position, s.rotation, *p.owner, p.badPoseReported)) return;
  if (!SameDimensions(s, p.built) || s.lineage != p.built.lineage ||
      p.owner->gameObject().Layer() != p.layer) {
    p.dirty = true;
    structureDirty = true;
    return;
  }
  // Exact comparison is enough here: the stored pose is a plain copy, not the product of
  // transforms as it is for a body's children.
  if (s.position == p.built.position && s.rotation == p.built.rotation) return;
  p.built.position = s.position;
  p.built.rotation = s.rotation;
  p.object->setWorldTransform(PoseOf(s));
  world->updateSingleAabb(p.object.get());
}

void PhysicsWorld::Impl::ApplyForces(float dt) {
  for (auto& b : bodies) {
    Rigidbody& rb = *b->owner;
    if (!b->inWorld || rb.isKinematic_) continue;
    btRigidBody& body = *b->body;
    RigidbodyConstraints c = rb.constraints_;
    // Velocity changes count in full, while accelerations are scaled by the step: an acceleration
    // of 10 over 0.02 adds 0.2.
    Vector3 v = rb.velocity_ + rb.deltaVelocity_ + rb.forceAccel_ * dt;
    // Dividing by 1 + drag * dt slows the body without reversing it, however large a positive drag
    // is. Drag 1 at dt 0.02 turns 10 into about 9.8.
    v *= 1.0f / (1.0f + rb.drag_ * dt);
    Vector3 turn = rb.torque_ * dt + rb.angularImpulse_;
    Vector3 w = rb.angularVelocity_ + rb.deltaAngular_ + rb.torqueAccel_ * dt;
    // Torque and angular impulse depend on mass distribution and go through the inverse inertia;
    // the acceleration and direct change above do not.
    if (turn != Vectors::zero) w += FromBt(body.getInvInertiaTensorWorld() * ToBt(turn));
    w *= 1.0f / (1.0f + rb.angularDrag_ * dt);
    body.setLinearVelocity(ToBt(FreeLinear(v, c)));
    body.setAngularVelocity(ToBt(FreeAngular(w, c)));
    // Gravity is given to Bullet, which adds it during the step, so it is not part of `v` here.
    body.setGravity(rb.useGravity_ ? ToBt(gravity) : btVector3(0, 0, 0));
    rb.velocity_ = FreeLinear(v, c);
    // The older value is shifted before it is overwritten; CollectContacts needs both to find the
    // approach speed.
    b->previousStepVelocity = b->stepVelocity;
    b->stepVelocity = rb.velocity_;
    rb.angularVelocity_ = FreeAngular(w, c);
    // Accumulated input is spent by one step; leaving it would apply it again in the next.
    rb.deltaVelocity_ = rb.forceAccel_ = Vectors::zero;
    rb.torque_ = rb.angularImpulse_ = rb.torqueAccel_ = rb.deltaAngular_ = Vectors::zero;
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (auto& b : bodies) {
    if (!b->inWorld) continue;
    Rigidbody& rb = *b->owner;
    btRigidBody& body = *b->body;
    RigidbodyConstraints c = rb.constraints_;
    rb.velocity_ = FreeLinear(FromBt(body.getLinearVelocity()), c);
    rb.angularVelocity_ = FreeAngular(FromBt(body.getAngularVelocity()), c);
    // Velocities are read back for every body in the world, but only awake dynamic ones own their
    // pose; a kinematic body follows its transform.
    if (rb.isKinematic_ || !body.isActive()) continue;
    const btTransform& w = body.getWorldTransform();
    Vector3 pos = FromBt(w.getOrigin());
    Quaternion rot = glm::normalize(FromBt(w.getRotation()));
    // Frozen axes do not drift through solver rounding.
    if (HasAny(c, RigidbodyConstraints::FreezePositionX)) pos.x = b->preStepPos.x;
    if (HasAny(c, RigidbodyConstraints::FreezePositionY)) pos.y = b->preStepPos.y;
    if (HasAny(c, RigidbodyConstraints::FreezePositionZ)) pos.z = b->preStepPos.z;
    if (pos == b->lastPos && rot == b->lastRot) continue;
    Transform& t = rb.transform();
    t.SetPositionAndRotation(pos, rot);
    // Read back from the transform instead of copying `pos`, since a conversion through a parent
    // can round. Otherwise the next sync would mistake the rounding for an outside move and reset
    // the body.
    b->lastPos = t.Position();
    b->lastRot = t.Rotation();
  }
}

}  // namespace engine
