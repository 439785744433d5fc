// Which Bullet objects stand for which components: built lazily, before a step
// or a query, after components were added, removed or changed.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

using namespace physics_detail;

namespace {
constexpr float kPoseEpsilon = 1e-5f;

// Decides whether a lone collider can lend its shape to the body with no offset. The absolute
// value of w is tested because q and -q are the same rotation; being within 1e-5 of 1 still lets
// through a turn of about half a degree.
bool IsIdentity(const btTransform& t) {
  return t.getOrigin().length2() < kPoseEpsilon * kPoseEpsilon &&
         std::abs(std::abs(t.getRotation().w()) - 1) < kPoseEpsilon;
}

// Builds a per-axis multiplier for Bullet, where 0 locks an axis. With only y frozen the result is
// (1, 0, 1).
btVector3 FreeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
  return btVector3(HasAny(c, x) ? 0 : 1, HasAny(c, y) ? 0 : 1, HasAny(c, z) ? 0 : 1);
}
}  // namespace

void physics_detail::ApplyConstraints(btRigidBody& body, RigidbodyConstraints c) {
  body.setLinearFactor(FreeAxes(c, RigidbodyConstraints::FreezePositionX,
                                RigidbodyConstraints::FreezePositionY,
                                RigidbodyConstraints::FreezePositionZ));
  body.setAngularFactor(FreeAxes(c, RigidbodyConstraints::FreezeRotationX,
                                 RigidbodyConstraints::FreezeRotationY,
                                 RigidbodyConstraints::FreezeRotationZ));
}

// Climbs from the collider's own object towards the root and takes the nearest registered
// Rigidbody. One without a proxy is passed over, so its colliders join the next registered body
// further up.
PhysicsWorld::Impl::BodyProxy* PhysicsWorld::Impl::BodyFor(const Collider& c) const {
  for (Transform* t = &c.transform(); t; t = t->Parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->proxy_) return rb->proxy_;
  return nullptr;
}

// Settles where colliders belong first and rebuilds bodies second, because moving a collider marks
// the bodies it leaves and joins as dirty.
void PhysicsWorld::Impl::RebuildStructure() {
  structureDirty = false;
  for (auto& owned : colliders) {
    ColliderProxy& p = *owned;
    BodyProxy* want = BodyFor(*p.owner);
    bool own = p.owner->IsTrigger() || !want;
    // Catches a change of role even when the body is the same. A solid child that became a trigger
    // needs its own object but has none yet, so placed is false and it is rebuilt.
    bool placed = own ? p.object != nullptr
                      : std::find(want->children.begin(), want->children.end(), &p) !=
                            want->children.end();
    if (want == p.body && placed && !p.dirty && p.layer == p.owner->gameObject().Layer()) continue;
    // Both removals must come before RebuildCollider replaces p.shape, or a Bullet object would
    // still point at the freed shape. DetachFromBody also reads the old p.body, so that is
    // assigned afterwards.
    RemoveOwnObject(p);
    DetachFromBody(p);
    p.body = want;
    RebuildCollider(p);
  }
  for (auto& b : bodies)
    if (b->dirty) RebuildBody(*b);
  // Cleared again because DetachFromBody sets the flag during the loop above, and that work is now
  // done.
  structureDirty = false;
}

void PhysicsWorld::Impl::RebuildCollider(ColliderProxy& p) {
  Collider& c = *p.owner;
  p.built = ColliderShape::Of(c);
  p.shape = MakeShape(p.built);
  p.layer = c.gameObject().Layer();
  p.tag.body = p.body;
  p.dirty = false;
  // A solid collider on a body gets no object of its own; it joins the child list, and RebuildBody
  // puts its shape into the body.
  if (p.body && !c.IsTrigger()) {
    p.body->children.push_back(&p);
    p.body->dirty = true;
    return;
  }
  p.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *p.object;
  o.setCollisionShape(p.shape.get());
  o.setWorldTransform(PoseOf(p.built));
  // Tag and layer have to be set before the object is added, since the pair filter reads them and
  // may run during the add.
  o.setUserPointer(&p.tag);
  o.setUserIndex2(p.layer);
  o.setFriction(c.Material().friction);
  o.setRestitution(c.Material().bounciness);
  int group = kStatic;
  if (c.IsTrigger()) {
    o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                        btCollisionObject::CF_KINEMATIC_OBJECT);
    // An active trigger keeps getting its bounds refreshed and is still tested against sleeping
    // bodies; Bullet skips pairs in which both sides are inactive.
    o.forceActivationState(DISABLE_DEACTIVATION);
    group = p.body ? kTriggerOnBody : kTrigger;
  } else {
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, Bullet leaves its bounds alone; we update them when it moves.
    o.forceActivationState(ISLAND_SLEEPING);
  }
  world->addCollisionObject(&o, group, MaskOf(group));
}

// Brings the Bullet body in line with its component and current children. The btRigidBody is
// created once and then reused, so its velocity and pointers to it survive a rebuild.
void PhysicsWorld::Impl::RebuildBody(BodyProxy& b) {
  Rigidbody& rb = *b.owner;
  Transform& t = rb.transform();
  if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, b.empty.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.tag);
    // Keeps addRigidBody from applying the world's gravity, so the choice made from useGravity_
    // below stands.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  // Shape, mass and flags are changed while the body is out of the world, because Bullet files it
  // by these when it is added.
  RemoveBodyFromWorld(b);
  btRigidBody& body = *b.body;
  ColliderShape origin;
  origin.position = t.Position();
  origin.rotation = t.Rotation();
  btTransform pose = PoseOf(origin);
  btTransform inverse = pose.inverse();
  b.compound.reset();
  b.direct = false;
  btCollisionShape* shape = b.empty.get();
  for (std::size_t i = 0; i < b.children.size(); ++i) {
    ColliderProxy& child = *b.children[i];
    child.built = ColliderShape::Of(*child.owner);
    // The child's pose as seen from the body. With no rotation, a body at (10, 0, 0) and a
    // collider at (10, 2, 0) give an offset of (0, 2, 0).
    child.localToBody = inverse * PoseOf(child.built);
    // Must equal the position in the compound, which is filled from the same list in the same
    // order.
    child.childIndex = static_cast<int>(i);
  }
  if (b.children.size() == 1 && IsIdentity(b.children[0]->localToBody)) {
    shape = b.children[0]->shape.get();
    b.direct = true;
  } else if (!b.children.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    for (ColliderProxy* child : b.children)
      b.compound->addChildShape(child->localToBody, child->shape.get());
    shape = b.compound.get();
  }
  body.setCollisionShape(shape);

  bool kinematic = rb.isKinematic_;
  float mass = kinematic ? 0.0f : rb.mass_;
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    // An empty shape has no volume to derive inertia from, so a share of the mass is used: mass 20
    // gives 2 on each axis. Bullet treats zero inertia as unturnable.
    if (b.children.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
    else shape->calculateLocalInertia(mass, inertia);
  }
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  // Has to follow setMassProps, which marks a body of zero mass as static; a kinematic body must
  // carry the kinematic flag alone.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // Forced, because the ordinary setter will not leave DISABLE_DEACTIVATION, and a body switched
  // from kinematic to dynamic could then never fall asleep.
  body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.activate(true);
  ApplyConstraints(body, rb.constraints_);
  if (!b.children.empty()) {
    // A Bullet body has one friction and one restitution, so the first child's material stands for
    // all of its colliders.
    const PhysicMaterial& m = b.children[0]->owner->Material();
    body.setFriction(m.friction);
    body.setRestitution(m.bounciness);
  }
  body.setDamping(0, 0);
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  b.lastPos = t.Position();
  b.lastRot = t.Rotation();
  b.layer = rb.gameObject().Layer();
  body.setUserIndex2(b.layer);
  b.group = kinematic ? kKinematic : kDynamic;
  // A body without colliders gets mask 0: it is simulated but meets nothing.
  world->addRigidBody(&body, b.group, b.children.empty() ? 0 : MaskOf(b.group));
  // Bullet turns this acceleration into a force using the mass, so it comes after setMassProps.
  body.setGravity(rb.useGravity_ ? ToBt(gravity) : btVector3(0, 0, 0));
  b.inWorld = true;
  b.dirty = false;
}

void PhysicsWorld::Impl::RemoveOwnObject(ColliderProxy& p) {
  if (!p.object) return;
  world->removeCollisionObject(p.object.get());
  p.object.reset();
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyProxy& b) {
  if (!b.inWorld) return;
  world->removeRigidBody(b.body.get());
  b.inWorld = false;
}

// The body's shape is rebuilt without this collider before the next use.
void PhysicsWorld::Impl::DetachFromBody(ColliderProxy& p) {
  BodyProxy* b = p.body;
  p.childIndex = -1;
  if (!b) return;
  auto& list = b->children;
  auto it = std::find(list.begin(), list.end(), &p);
  // A trigger riding on the body is not among its children, so the body needs no rebuild when it
  // goes.
  if (it == list.end()) return;
  list.erase(it);
  RemoveBodyFromWorld(*b);
  // The body may be using this collider's shape directly or through the compound, so it is given
  // the empty shape before either is freed.
  if (b->body && b->empty) b->body->setCollisionShape(b->empty.get());
  b->compound.reset();
  b->direct = false;
  b->dirty = true;
  structureDirty = true;
}

// After the layer matrix changed: every pair is found again under the new rules.
void PhysicsWorld::Impl::ReaddAll() {
  refilter = false;
  for (auto& p : colliders) {
    if (!p->object) continue;
    btBroadphaseProxy* proxy = p->object->getBroadphaseHandle();
    // Read before the removal, which destroys the broadphase proxy holding them.
    int group = proxy->m_collisionFilterGroup, mask = proxy->m_collisionFilterMask;
    world->removeCollisionObject(p->object.get());
    world->addCollisionObject(p->object.get(), group, mask);
  }
  for (auto& b : bodies)
    if (b->inWorld) b->dirty = true;
  for (auto& b : bodies)
    if (b->dirty) RebuildBody(*b);
}

}  // namespace engine
