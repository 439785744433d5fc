// Collider: the shape of a game object for physics. A collider under an object
// with a Rigidbody (on itself or a parent) moves with that body; one without is
// static geometry. A trigger collider only reports overlaps (OnTriggerEnter /
// OnTriggerExit) and never pushes. The shapes are in box/sphere/capsule_collider.h.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/physics/bounds.h"
#include "engine/physics/physic_material.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderShape;
namespace physics_detail {
struct ColliderProxy;
}

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape in the object's local frame.
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);

  const PhysicMaterial& Material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);

  // The body this collider moves with, or null for static geometry.
  Rigidbody* AttachedRigidbody() const;
  // World-space axis-aligned box around the shape (from the transform now).
  Bounds GetBounds() const;
  // The point of the shape nearest to `point` (the point itself when inside).
  Vector3 ClosestPoint(Vector3 point) const;

  void OnEnable() final;
  void OnDisable() final;

  // The shape's half size along its own axes, before the object's scale.
  virtual Vector3 LocalHalfExtents() const = 0;
  // Fills the kind and size of `shape` for an object of scale `absScale`.
  virtual void DescribeShape(ColliderShape& shape, Vector3 absScale) const = 0;

 protected:
  // Called by the shapes when their size changes.
  void MarkShapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  PhysicMaterial material_;
  PhysicsWorld* physics_ = nullptr;
  physics_detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
