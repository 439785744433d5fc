// SphereCollider: a ball of `Radius` around the collider's centre; the largest
// axis of the object's scale scales it.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  Vector3 LocalHalfExtents() const override { return Vector3(radius_); }
  void DescribeShape(ColliderShape& shape, Vector3 absScale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
