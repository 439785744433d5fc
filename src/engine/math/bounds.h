// Bounds: an axis-aligned box in world space (centre and half extents), as
// colliders and renderers report their extent.
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  // half the size

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  bool Contains(Vector3 p) const;
  bool Intersects(const Bounds& other) const;
  // Grows to hold `p`.
  void Encapsulate(Vector3 p);
  // The world box of a local box under a transform matrix.
  static Bounds Transformed(const Bounds& local, const Matrix4& localToWorld);
};

}  // namespace engine
