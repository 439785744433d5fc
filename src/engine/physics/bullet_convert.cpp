// Conversions between the engine's math and Bullet's, and shapes from their
// descriptions.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world_impl.h"

namespace engine::physics_detail {

namespace {
// Upper limit for the collision margin of a box; MakeShape goes lower when the box is thin.
constexpr float kDefaultMargin = 0.04f;
constexpr float kSameEpsilon = 1e-6f;

// Compares each component with an inclusive tolerance. A NaN on either side compares false, so
// such sizes never count as the same.
bool Near(Vector3 a, Vector3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kSameEpsilon))); }
}  // namespace

btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// Bullet keeps w last while this constructor takes it first, so the arguments are reordered rather
// than passed straight through.
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

btTransform PoseOf(const ColliderShape& s) {
  btTransform pose(ToBt(s.rotation), ToBt(s.position));
  // One NaN or infinite component discards the whole pose. The shape then sits unrotated at the
  // origin instead of feeding bad numbers into Bullet.
  bool finite = std::isfinite(s.position.x) && std::isfinite(s.position.y) &&
                std::isfinite(s.position.z) && std::isfinite(s.rotation.w) &&
                std::isfinite(s.rotation.x) && std::isfinite(s.rotation.y) && std::isfinite(s.rotation.z);
  return finite ? pose : btTransform::getIdentity();
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
  switch (s.kind) {
    case ColliderShape::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
      // Thin boxes (floors, walls) keep their true size with a smaller margin.
      float smallest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
      // Half extents of (5, 0.05, 5) give min(0.04, 0.025) = 0.025, so the margin never exceeds
      // half of the thinnest half extent.
      box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
      return box;
    }
    case ColliderShape::Sphere: return std::make_unique<btSphereShape>(s.radius);
    case ColliderShape::Capsule:
      switch (s.axis) {
        // Bullet wants the full distance between the cap centres, hence the doubled half segment.
        // Its plain capsule lies along Y.
        case 0: return std::make_unique<btCapsuleShapeX>(s.radius, s.halfSegment * 2);
        case 2: return std::make_unique<btCapsuleShapeZ>(s.radius, s.halfSegment * 2);
        default: return std::make_unique<btCapsuleShape>(s.radius, s.halfSegment * 2);
      }
  }
  return nullptr;
}

// Position, rotation and lineage are left out, so a shape that merely moved still compares equal.
bool SameDimensions(const ColliderShape& a, const ColliderShape& b) {
  return a.kind == b.kind && a.axis == b.axis && Near(a.halfExtents, b.halfExtents) &&
         std::abs(a.radius - b.radius) <= kSameEpsilon &&
         std::abs(a.halfSegment - b.halfSegment) <= kSameEpsilon;
}

Collider* ResolveCollider(const btCollisionObject* object, int index) {
  auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
  if (!tag) return nullptr;
  // A tag with its own collider decides at once. Otherwise `index` picks a child of the body, and
  // -1 or a value past the end falls back to the first child.
  if (tag->collider) return tag->collider->owner;
  if (!tag->body || tag->body->children.empty()) return nullptr;
  const auto& children = tag->body->children;
  std::size_t i = index >= 0 && static_cast<std::size_t>(index) < children.size()
                      ? static_cast<std::size_t>(index)
                      : 0;
  return children[i]->owner;
}

// Bullet pairs two objects only when each mask admits the other's group, so a change in one case
// needs its mirror in the other. An unknown group gets 0 and meets nothing.
int MaskOf(int group) {
  switch (group) {
    case kStatic: return kDynamic | kTriggerOnBody;
    case kDynamic: return kAllGroups;
    case kKinematic: return kDynamic | kTrigger | kTriggerOnBody;
    case kTrigger: return kDynamic | kKinematic | kTriggerOnBody;
    case kTriggerOnBody: return kAllGroups;
  }
  return 0;
}

}  // namespace engine::physics_detail
