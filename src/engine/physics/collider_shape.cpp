/*
 * Turns a collider's settings and its chain of transforms into one world-space shape.
 * ColliderShape::Of composes the pose first, then lets the concrete collider fill in kind and size
 * from the absolute scale. Sizes are kept above a small minimum there, so zero sizes or scales
 * still give a usable shape.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

namespace {
// Below this a shape would collapse; the simulation needs some thickness.
constexpr float kMinSize = 1e-3f;

float LargestOf(Vector3 v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

namespace {
// World pose and scale in one walk up the parents (position, rotation and
// scale composed, as the simulation sees objects).
void WorldPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& scale,
               std::uint64_t& lineage) {
  position = t.LocalPosition();
  rotation = t.LocalRotation();
  scale = t.LocalScale();
  lineage = 0;
  for (const Transform* p = t.Parent(); p; p = p->Parent()) {
    // Mixes parent addresses in order, so replacing or reordering ancestors changes the hash. An
    // object without a parent keeps 0.
    lineage = lineage * 1000003u ^ reinterpret_cast<std::uintptr_t>(p);
    Vector3 ps = p->LocalScale();
    Quaternion pr = p->LocalRotation();
    // Scale, then rotation, then offset: a parent at x = 10 with scale 2 puts a child at local x =
    // 1 at 12.
    position = p->LocalPosition() + pr * (ps * position);
    rotation = pr * rotation;
    scale = ps * scale;
  }
}
}  // namespace

ColliderShape ColliderShape::Of(const Collider& collider) {
  ColliderShape s;
  Vector3 position, scale;
  WorldPose(collider.transform(), position, s.rotation, scale, s.lineage);
  // The centre uses the signed scale, so mirroring moves it to the other side, while sizes get the
  // absolute scale.
  s.position = position + s.rotation * (collider.Center() * scale);
  collider.DescribeShape(s, glm::abs(scale));
  return s;
}

void BoxCollider::DescribeShape(ColliderShape& s, Vector3 scale) const {
  s.kind = ColliderShape::Box;
  s.halfExtents = glm::max(glm::abs(Size()) * 0.5f * scale, Vector3(kMinSize));
}

void SphereCollider::DescribeShape(ColliderShape& s, Vector3 scale) const {
  s.kind = ColliderShape::Sphere;
  // The largest axis wins so that the shape stays round: radius 0.5 at scale (1, 3, 2) becomes
  // 1.5.
  s.radius = std::max(std::abs(Radius()) * LargestOf(scale), kMinSize);
}

void CapsuleCollider::DescribeShape(ColliderShape& s, Vector3 scale) const {
  s.kind = ColliderShape::Capsule;
  s.axis = Direction();
  Vector3 across = scale;
  // Clearing the capsule's own axis lets only the two cross axes scale the radius.
  across[s.axis] = 0;
  s.radius = std::max(std::abs(Radius()) * LargestOf(across), kMinSize);
  float height = std::abs(Height()) * scale[s.axis];
  // Radius 0.5 and height 2 along Y at scale (1, 2, 1) give 4 * 0.5 - 0.5 = 1.5. A height too
  // short for the caps is held at 0, a sphere.
  s.halfSegment = std::max(0.0f, height * 0.5f - s.radius);
}

Vector3 ColliderShape::HalfExtentsLocal() const {
  switch (kind) {
    case Box: return halfExtents;
    case Sphere: return Vector3(radius);
    case Capsule: {
      Vector3 e(radius);
      e[axis] += halfSegment;
      return e;
    }
  }
  return halfExtents;
}

}  // namespace engine
