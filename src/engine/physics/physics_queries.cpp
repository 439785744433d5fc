// Ray casts, sphere casts and overlap tests against the Bullet world, filtered
// by layer mask and by whether triggers count.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/ray_shape.h"

namespace engine {

using namespace physics_detail;

namespace {
// Rays longer than this are cut here; float fractions lose precision beyond.
constexpr float kLongestRay = 10000.0f;
// Bullet can report points for shapes that are merely near each other; a gap of up to this much
// still counts as overlapping.
constexpr float kOverlapSlop = 1e-4f;

struct QueryFilter {
  LayerMask mask;
  bool triggers;

  // Null is refused here, so callers can pass the result of ResolveCollider without testing it.
  bool Accepts(const Collider* c) const {
    return c && (triggers || !c->IsTrigger()) && mask.Contains(c->gameObject().Layer());
  }
  // A body's parts are judged one by one when hit.
  bool MayHit(const btBroadphaseProxy* proxy) const {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<const ObjectTag*>(o->getUserPointer());
    // Without a tag there is no way back to a collider, so the object cannot be reported.
    if (!tag) return false;
    // A lone collider is judged at once. A body with at least one child passes, because its
    // children may differ in layer and trigger flag.
    return tag->collider ? Accepts(tag->collider->owner) : !tag->body->children.empty();
  }
};

// `fraction` runs from 0 at `from` to 1 at `to`: 0.25 of a path 20 long gives a distance of 5.
RaycastHit MakeHit(Vector3 from, Vector3 to, float fraction, Vector3 normal, Collider* c) {
  RaycastHit hit;
  hit.point = from + (to - from) * fraction;
  hit.normal = Normalized(normal);
  hit.distance = Distance(from, to) * fraction;
  hit.collider = c;
  return hit;
}

// Broadphase leaves the ray passes through; the shapes are tested after.
struct RayCandidates final : btBroadphaseRayCallback {
  // Refers to a buffer owned by the world, which keeps its capacity from one ray to the next. The
  // constructor clears it, so a second ray cast started while the results are being read would
  // wipe them.
  std::vector<const btCollisionObject*>& found;
  RayCandidates(std::vector<const btCollisionObject*>& scratch, const btVector3& from,
                const btVector3& to)
      : found(scratch) {
    found.clear();
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // Bullet's box test multiplies by the inverse direction. An axis the ray does not move along
      // gets a very large number instead of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // `dir` has length 1, so this is the ray's length and the limit for the box test. The two ends
    // must differ, which RayEnd guarantees.
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Calls `onHit` for every accepted collider the ray enters, in no order.
template <class OnHit>
void RayHits(PhysicsWorld::Impl& impl, const QueryFilter& filter, Vector3 origin, Vector3 end,
             OnHit&& onHit) {
  Vector3 dir = Normalized(end - origin);
  float length = Distance(origin, end);
  RayCandidates candidates(impl.rayScratch, ToBt(origin), ToBt(end));
  impl.broadphase->rayTest(ToBt(origin), ToBt(end), candidates);
  auto test = [&](Collider* c, const ColliderShape& shape) {
    RayShapeHit h;
    // The filter comes first, as it is cheaper than the exact shape test.
    if (!filter.Accepts(c) || !RayShape(shape, origin, dir, length, h)) return;
    RaycastHit hit;
    hit.point = origin + dir * h.distance;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.collider = c;
    onHit(hit);
  };
  for (const btCollisionObject* o : candidates.found) {
    auto* tag = static_cast<const ObjectTag*>(o->getUserPointer());
    if (!tag) continue;
    if (tag->collider) {
      // The pose in `built` of a lone collider is kept current by SyncColliderPose, so it can be
      // used directly.
      test(tag->collider->owner, tag->collider->built);
      continue;
    }
    for (ColliderProxy* child : tag->body->children) {
      // Works on a copy, because the child's world pose must be rebuilt from the body's present
      // Bullet pose and its local offset. An unrotated body at x = 10 with a child offset of 2
      // puts the shape at x = 12.
      ColliderShape shape = child->built;
      btTransform pose = o->getWorldTransform() * child->localToBody;
      shape.position = FromBt(pose.getOrigin());
      shape.rotation = FromBt(pose.getRotation());
      test(child->owner, shape);
    }
  }
}

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  Vector3 from, to;
  bool found = false;
  RaycastHit best;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayHit(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // For compound shapes Bullet passes the child index in m_triangleIndex; without shape info
    // there is no child, marked by -1.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ResolveCollider(r.m_hitCollisionObject, child);
    // A refused hit returns the limit unchanged. Shortening the sweep for it would let a filtered
    // collider hide an accepted one behind it.
    if (!filter.Accepts(c) || (found && r.m_hitFraction >= m_closestHitFraction))
      return m_closestHitFraction;
    // A normal given in the object's own space has to be turned into world space first.
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    best = MakeHit(from, to, r.m_hitFraction, FromBt(n), c);
    // MakeHit computed the ball's centre at the moment of touch; this replaces it with the
    // touching point itself, while the distance stays the centre's travel. A ball of radius 1
    // swept from 0 toward a wall at 10 reports distance 9 and a point at 10.
    best.point = FromBt(r.m_hitPointLocal);
    found = true;
    m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* self = nullptr;
  std::vector<Collider*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != self && filter.MayHit(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > kOverlapSlop) return 0;
    // Bullet may hand over the probe as either side, so the other object and its child index are
    // picked to match.
    bool selfIs0 = w0->getCollisionObject() == self;
    const btCollisionObject* other = selfIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = ResolveCollider(other, selfIs0 ? index1 : index0);
    // Two shapes often share several contact points, and a collider must be listed once.
    if (filter.Accepts(c) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
};

// The far end of a ray, or false when the ray cannot hit anything.
bool RayEnd(Vector3 origin, Vector3 direction, float maxDistance, Vector3& end) {
  Vector3 dir = Normalized(direction);
  // The negated comparison refuses NaN along with zero and negative distances. The direction need
  // not be a unit vector, but one that normalises to zero leads nowhere.
  if (dir == Vectors::zero || !(maxDistance > 0)) return false;
  end = origin + dir * std::min(maxDistance, kLongestRay);
  return true;
}
}  // namespace

// Poses are synced at most once per frame, by the first query or by a step. A transform moved
// after that stays unseen by later queries in the same frame unless a sync is forced. Pending
// structural changes are handled even when the poses are current, and again afterwards because
// syncing can raise new ones.
void PhysicsWorld::Impl::Refresh() {
  EnsureReady();
  if (syncedFrame == Time::FrameCount()) return;
  SyncPoses();
  EnsureReady();
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers) {
  Vector3 end;
  if (!RayEnd(origin, direction, maxDistance, end)) return false;
  impl_->Refresh();
  bool found = false;
  RaycastHit nearest;
  RayHits(*impl_, {mask, impl_->SeesTriggers(triggers)}, origin, end, [&](const RaycastHit& h) {
    // RayHits reports in no order, so the whole set is compared. On equal distances the first one
    // reported is kept.
    if (!found || h.distance < nearest.distance) nearest = h;
    found = true;
  });
  if (found && hit) *hit = nearest;
  return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction,
                                                 float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
  Vector3 end;
  if (!RayEnd(origin, direction, maxDistance, end)) return {};
  impl_->Refresh();
  std::vector<RaycastHit> hits;
  RayHits(*impl_, {mask, impl_->SeesTriggers(triggers)}, origin, end,
          [&](const RaycastHit& h) { hits.push_back(h); });
  // std::sort is not stable, so hits at equal distance may come out in either order.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
  Vector3 end;
  if (!RayEnd(origin, direction, maxDistance, end) || !(radius > 0)) return false;
  impl_->Refresh();
  btSphereShape ball(radius);
  SweepCallback cb;
  cb.filter = {mask, impl_->SeesTriggers(triggers)};
  cb.from = origin;
  cb.to = end;
  btTransform a(btQuaternion::getIdentity(), ToBt(origin)), b(btQuaternion::getIdentity(), ToBt(end));
  impl_->world->convexSweepTest(&ball, a, b, cb);
  if (cb.found && hit) *hit = cb.best;
  return cb.found;
}

namespace {
// Shared by the box and ball tests. The probe is never added to the world: contactTest compares it
// with the world's objects, and `shape` only has to live until this returns.
std::vector<Collider*> Overlap(PhysicsWorld::Impl& impl, btCollisionShape& shape, Vector3 center,
                               Quaternion orientation, LayerMask mask, bool triggers) {
  impl.Refresh();
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(ToBt(glm::normalize(orientation)), ToBt(center)));
  OverlapCallback cb;
  cb.filter = {mask, triggers};
  cb.self = &probe;
  impl.world->contactTest(&probe, cb);
  return cb.found;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents,
                                                Quaternion orientation, LayerMask mask,
                                                QueryTriggerInteraction triggers) {
  // Negative extents count by their size, and the floor of 1e-4 on the next line keeps a flat box
  // from having no thickness.
  Vector3 half = glm::abs(halfExtents);
  btBoxShape box(ToBt(glm::max(half, Vector3(1e-4f))));
  // Bullet counts the margin as part of the box, so it may not exceed the thinnest half extent:
  // (1, 0.002, 1) gets 0.002 rather than 0.01.
  box.setMargin(std::min({0.01f, half.x, half.y, half.z}));
  return Overlap(*impl_, box, center, orientation, mask, impl_->SeesTriggers(triggers));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
  if (!(radius > 0)) return {};
  btSphereShape ball(radius);
  return Overlap(*impl_, ball, center, Rotations::identity, mask, impl_->SeesTriggers(triggers));
}

}  // namespace engine
