// BoxCollider: a box of `Size` around the collider's centre, scaled and turned
// with its object.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size);
  Vector3 LocalHalfExtents() const override { return size_ * 0.5f; }
  void DescribeShape(ColliderShape& shape, Vector3 absScale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
