/*
 * Validates collider settings, reports changes to the physics world and answers geometry queries.
 * An accepted change goes through MarkShapeChanged, which does nothing while `physics_` is null,
 * so a collider can be set up before it is enabled. GetBounds and ClosestPoint rebuild the scaled
 * shape from the transform on each call instead of reading simulation state.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Shape sizes come from scene data; a bad one is refused where it enters.
bool AcceptSize(const Collider& c, float value, const char* what) {
  // Zero is accepted here; DescribeShape later raises it to a minimum thickness.
  if (std::isfinite(value) && value >= 0) return true;
  Log::Error(std::string("collider on '") + c.Name() + "': " + what + " must be a finite "
             "non-negative number; kept the old value");
  return false;
}
}  // namespace

// The derived shape is already destroyed at this point, so nothing reached from Forget may call
// the pure virtual shape methods.
Collider::~Collider() {
  if (physics_) physics_->Forget(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  MarkShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
  if (!Finite(center)) {
    Log::Error("collider on '" + Name() + "': centre must be finite; kept the old value");
    return;
  }
  center_ = center;
  MarkShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
  if (physics_) physics_->ShapeChanged(*this);
}

void Collider::OnEnable() { gameObject().world().System<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

// Walks from this object upward and takes the nearest active, enabled body. A disabled one is
// passed over and the search goes on above it.
Rigidbody* Collider::AttachedRigidbody() const {
  for (Transform* t = &transform(); t; t = t->Parent())
    if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled())
      return body;
  return nullptr;
}

Bounds Collider::GetBounds() const {
  ColliderShape s = ColliderShape::Of(*this);
  Vector3 e = s.HalfExtentsLocal();
  glm::mat3 r = glm::mat3_cast(s.rotation);
  // Sums the absolute rotated axes weighted by half size. Half extents (2, 1, 1) turned 90 degrees
  // about Y give (1, 1, 2). For a turned sphere or capsule the box can be looser than the shape.
  Vector3 world = glm::abs(r[0]) * e.x + glm::abs(r[1]) * e.y + glm::abs(r[2]) * e.z;
  return Bounds{s.position, world};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  ColliderShape s = ColliderShape::Of(*this);
  // Works in the shape's own frame. Scale is already part of the sizes, so undoing position and
  // rotation is enough and distances are preserved.
  Vector3 local = Inverse(s.rotation) * (point - s.position);
  Vector3 onShape = local;
  switch (s.kind) {
    case ColliderShape::Box: onShape = glm::clamp(local, -s.halfExtents, s.halfExtents); break;
    case ColliderShape::Sphere:
      if (Magnitude(local) > s.radius) onShape = Normalized(local) * s.radius;
      break;
    case ColliderShape::Capsule: {
      Vector3 axisPoint(0);
      // The nearest point on the core segment reduces the capsule to a sphere test. With axis 1,
      // radius 0.5 and half segment 0.5, local (2, 0.2, 0) gives axis point (0, 0.2, 0) and result
      // (0.5, 0.2, 0).
      axisPoint[s.axis] = std::clamp(local[s.axis], -s.halfSegment, s.halfSegment);
      Vector3 out = local - axisPoint;
      if (Magnitude(out) > s.radius) onShape = axisPoint + Normalized(out) * s.radius;
      break;
    }
  }
  return s.position + s.rotation * onShape;
}

void BoxCollider::SetSize(Vector3 size) {
  // All three components are checked before any is stored, so a bad one leaves the old size whole.
  if (!AcceptSize(*this, size.x, "size.x") || !AcceptSize(*this, size.y, "size.y") ||
      !AcceptSize(*this, size.z, "size.z"))
    return;
  size_ = size;
  MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  if (!AcceptSize(*this, radius, "radius")) return;
  radius_ = radius;
  MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  if (!AcceptSize(*this, radius, "radius")) return;
  radius_ = radius;
  MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!AcceptSize(*this, height, "height")) return;
  height_ = height;
  MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // The direction later indexes vector components, so other values must not get in.
  if (axis < 0 || axis > 2) {
    Log::Error("capsule collider on '" + Name() + "': direction must be 0, 1 or 2");
    return;
  }
  direction_ = axis;
  MarkShapeChanged();
}

Vector3 CapsuleCollider::LocalHalfExtents() const {
  Vector3 e(radius_);
  // Radius 0.5 and height 2 give 1 along the axis; a height of 0.6 gives 0.5, a sphere.
  e[direction_] = std::max(radius_, height_ * 0.5f);
  return e;
}

}  // namespace engine
