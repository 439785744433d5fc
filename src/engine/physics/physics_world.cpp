/*
 * Keeps the registry of colliders and rigidbodies and owns the Bullet world they are simulated in.
 * Registering a component creates a proxy that is marked dirty and has no Bullet object yet; later
 * changes mostly just set flags, and the structure code builds what is flagged before the next
 * use. Component and proxy point at each other, so a null proxy_ means unregistered and makes most
 * calls return early. Proxies sit in vectors of owning pointers: their addresses stay fixed while
 * their indices change on removal.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {
// Broadphase pairs pass the group masks, the layer matrix, and never join two
// parts of the same body.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld::Impl& impl) : impl_(impl) {}
  // Setting a filter callback replaces Bullet's own group and mask test, so that is repeated here,
  // in both directions. The layers come from user index 2 and the body from the ObjectTag. A
  // trigger riding on a body shares its BodyProxy and is refused; two static objects have null
  // bodies, so that last test lets them through.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    if (impl_.Ignored(o0->getUserIndex2(), o1->getUserIndex2())) return false;
    auto* t0 = static_cast<ObjectTag*>(o0->getUserPointer());
    auto* t1 = static_cast<ObjectTag*>(o1->getUserPointer());
    return !(t0 && t1 && t0->body && t0->body == t1->body);
  }

 private:
  const PhysicsWorld::Impl& impl_;
};
}  // namespace

// Each Bullet part is handed raw pointers to the ones created before it. Members are destroyed in
// reverse order of declaration, so the world goes before the parts it uses.
PhysicsWorld::Impl::Impl(PhysicsWorld& o) : outer(o) {
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                    solver.get(), config.get());
  filter = std::make_unique<PairFilter>(*this);
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  world->setGravity(ToBt(gravity));
  // Static objects get their boxes updated when we move them, not every step.
  world->setForceUpdateAllAabbs(false);
}

// Takes the objects out while the Bullet world still exists, and clears the back pointers of
// components that outlive it.
PhysicsWorld::Impl::~Impl() {
  for (auto& p : colliders) {
    RemoveOwnObject(*p);
    p->owner->physics_ = nullptr;
    p->owner->proxy_ = nullptr;
  }
  for (auto& b : bodies) {
    RemoveBodyFromWorld(*b);
    b->owner->physics_ = nullptr;
    b->owner->proxy_ = nullptr;
  }
}

namespace {
// Queries come by the hundred per frame; the system lookup is remembered.
World* cachedWorld = nullptr;
PhysicsWorld* cachedPhysics = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  // The cache is matched by address, so a new World at the old address would otherwise be given
  // this destroyed system.
  if (cachedPhysics == this) cachedWorld = nullptr, cachedPhysics = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
  World& world = World::Get();
  if (&world != cachedWorld) {
    cachedPhysics = &world.System<PhysicsWorld>();
    cachedWorld = &world;
  }
  return *cachedPhysics;
}

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }

Vector3 PhysicsWorld::Gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(Vector3 gravity) {
  impl_->gravity = gravity;
  impl_->world->setGravity(ToBt(gravity));
  // Sleeping bodies are not moved by Bullet, so a change of gravity has to wake them.
  for (auto& b : impl_->bodies)
    if (b->body) b->body->activate(true);
}

bool PhysicsWorld::QueriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::Error("Physics.IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) +
               " and " + std::to_string(b));
    return;
  }
  // The table is kept symmetric: ignoring layers 3 and 5 sets bit 5 of row 3 and bit 3 of row 5.
  auto set = [&](int row, int col) {
    auto& bits = impl_->ignored[static_cast<std::size_t>(row)];
    bits = ignore ? (bits | (1u << col)) : (bits & ~(1u << col));
  };
  if (impl_->Ignored(a, b) == ignore) return;
  set(a, b);
  set(b, a);
  // Pairs accepted earlier stay in Bullet's cache, so the objects must be added again for the
  // filter to see them.
  impl_->refilter = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  // Without the range check, Ignored would wrap the number and answer for layer 0 when asked about
  // 32.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return impl_->Ignored(a, b);
}

void PhysicsWorld::SyncTransforms() {
  impl_->EnsureReady();
  impl_->SyncPoses();
}

// The order is not stable, since removing a collider moves the last one into its place.
std::vector<Collider*> PhysicsWorld::Colliders() const {
  std::vector<Collider*> all;
  all.reserve(impl_->colliders.size());
  for (auto& p : impl_->colliders) all.push_back(p->owner);
  return all;
}

// Counts registered rigidbodies, including those whose Bullet body is not built yet.
std::size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }

// The count goes up both when a collider comes and when it goes, so one enabled and then disabled
// adds two. Compare it with a remembered value; it is not the number of static colliders.
void PhysicsWorld::CountStaticChange(const Collider& collider) {
  if (!collider.IsTrigger() && !collider.gameObject().GetComponentInParent<Rigidbody>()) ++staticChanges_;
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.proxy_) return;
  CountStaticChange(collider);
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->owner = &collider;
  proxy->index = impl_->colliders.size();
  proxy->tag.collider = proxy.get();
  collider.proxy_ = proxy.get();
  collider.physics_ = this;
  impl_->colliders.push_back(std::move(proxy));
  impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (!collider.proxy_) return;
  CountStaticChange(collider);
  impl_->Remove(collider);
  // Leaving last: the exits may run game code that touches other colliders.
  impl_->DropPairsOf(collider, true);
}

void PhysicsWorld::Forget(Collider& collider) {
  if (!collider.proxy_) return;
  impl_->Remove(collider);
  impl_->DropPairsOf(collider, false);
}

// Frees the proxy by moving the last one into its slot: removing index 1 of 5 brings the proxy
// from 4 to 1 and updates its index. The Bullet objects must be gone first, and p dangles after
// the move. If the proxy is itself last, it is moved onto itself and pop_back frees it.
void PhysicsWorld::Impl::Remove(Collider& collider) {
  ColliderProxy* p = collider.proxy_;
  if (!p) return;
  RemoveOwnObject(*p);
  DetachFromBody(*p);
  collider.proxy_ = nullptr;
  collider.physics_ = nullptr;
  std::size_t i = p->index;
  colliders[i] = std::move(colliders.back());
  colliders[i]->index = i;
  colliders.pop_back();
}

// Colliders under the new body are not touched here; RebuildStructure finds that their nearest
// body has changed and moves them over.
void PhysicsWorld::Register(Rigidbody& body) {
  if (body.proxy_) return;
  auto proxy = std::make_unique<BodyProxy>();
  proxy->owner = &body;
  proxy->index = impl_->bodies.size();
  proxy->tag.body = proxy.get();
  body.proxy_ = proxy.get();
  body.physics_ = this;
  impl_->bodies.push_back(std::move(proxy));
  impl_->structureDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  BodyProxy* b = body.proxy_;
  if (!b) return;
  // Vehicles hold the raw chassis pointer, so they are released while the Bullet body still
  // exists.
  impl_->ForgetVehiclesOf(b->body.get());
  impl_->RemoveBodyFromWorld(*b);
  for (ColliderProxy* child : b->children) {
    child->body = nullptr;
    child->childIndex = -1;
    child->dirty = true;
  }
  // The solid children were cleared above, which leaves the triggers riding on this body. Their
  // tags point at its proxy, so their objects are removed before it is freed.
  for (auto& p : impl_->colliders)
    if (p->body == b) {
      impl_->RemoveOwnObject(*p);
      p->body = nullptr;
      p->dirty = true;
    }
  body.proxy_ = nullptr;
  body.physics_ = nullptr;
  auto& list = impl_->bodies;
  std::size_t i = b->index;
  list[i] = std::move(list.back());
  list[i]->index = i;
  list.pop_back();
  impl_->structureDirty = true;
}

// Only sets flags, so several changes before the next use cost one rebuild.
void PhysicsWorld::ShapeChanged(Collider& collider) {
  if (!collider.proxy_) return;
  collider.proxy_->dirty = true;
  impl_->structureDirty = true;
}

void PhysicsWorld::SettingsChanged(Rigidbody& body) {
  if (!body.proxy_) return;
  body.proxy_->dirty = true;
  impl_->structureDirty = true;
}

// Characters lock and unlock axes on every jump; the body stays in the world.
void PhysicsWorld::ConstraintsChanged(Rigidbody& body) {
  BodyProxy* b = body.proxy_;
  if (!b) return;
  // With no Bullet body yet, or a rebuild pending, RebuildBody will apply the constraints itself.
  if (!b->body || b->dirty) {
    SettingsChanged(body);
    return;
  }
  ApplyConstraints(*b->body, body.Constraints());
  b->body->activate(true);
}

void PhysicsWorld::Woken(Rigidbody& body) {
  if (body.proxy_ && body.proxy_->body) body.proxy_->body->activate(true);
}

// A body that is not registered or not built yet counts as awake.
bool PhysicsWorld::Sleeping(const Rigidbody& body) const {
  return body.proxy_ && body.proxy_->body &&
         body.proxy_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine

namespace engine {

btRigidBody* PhysicsWorld::BodyInWorld(const Rigidbody& body) {
  impl_->EnsureReady();
  physics_detail::BodyProxy* b = body.proxy_;
  return b && b->inWorld ? b->body.get() : nullptr;
}

// Keeps the hook's address, so the hook must stay where it is until it is removed, and its action
// must be set beforehand.
void PhysicsWorld::Impl::AddVehicle(physics_detail::VehicleHook& hook) {
  world->addAction(hook.action);
  vehicles.push_back(&hook);
}

// Clearing the hook makes a second call harmless: nothing is left to erase and the action is null.
void PhysicsWorld::Impl::RemoveVehicle(physics_detail::VehicleHook& hook) {
  std::erase(vehicles, &hook);
  if (hook.action) world->removeAction(hook.action);
  hook.action = nullptr;
  hook.chassis = nullptr;
}

void PhysicsWorld::Impl::ForgetVehiclesOf(const btRigidBody* chassis) {
  // A body never built has no chassis pointer, and null would match hooks that are already
  // cleared.
  if (!chassis) return;
  // Loops over a copy because RemoveVehicle erases from the list.
  for (physics_detail::VehicleHook* hook : std::vector(vehicles))
    if (hook->chassis == chassis) RemoveVehicle(*hook);
}

}  // namespace engine
