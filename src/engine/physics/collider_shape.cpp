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

ColliderShape ColliderShape::Of(const Collider& collider) {
  ColliderShape s;
  const Transform& t = collider.transform();
  Vector3 scale = glm::abs(t.LossyScale());
  s.rotation = t.Rotation();
  s.position = t.Position() + s.rotation * (collider.Center() * t.LossyScale());
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    s.kind = Box;
    s.halfExtents = glm::max(glm::abs(box->Size()) * 0.5f * scale, Vector3(kMinSize));
  } else if (auto* ball = dynamic_cast<const SphereCollider*>(&collider)) {
    s.kind = Sphere;
    s.radius = std::max(std::abs(ball->Radius()) * LargestOf(scale), kMinSize);
  } else if (auto* cap = dynamic_cast<const CapsuleCollider*>(&collider)) {
    s.kind = Capsule;
    s.axis = cap->Direction();
    Vector3 across = scale;
    across[s.axis] = 0;
    s.radius = std::max(std::abs(cap->Radius()) * LargestOf(across), kMinSize);
    float height = std::abs(cap->Height()) * scale[s.axis];
    s.halfSegment = std::max(0.0f, height * 0.5f - s.radius);
  }
  return s;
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
