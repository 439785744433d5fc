// CapsuleCollider: a capsule of total `Height` (end to end, caps included) and
// `Radius`, lying along local axis `Direction` (0 = X, 1 = Y, 2 = Z), around the
// collider's centre. A height below twice the radius gives a sphere.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int axis);
  Vector3 LocalHalfExtents() const override;
  void DescribeShape(ColliderShape& shape, Vector3 absScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
