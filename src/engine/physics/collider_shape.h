// ColliderShape: a collider's shape with its object's scale applied, in the
// collider's own frame (centre offset included in `pose`). Bounds, closest
// points and the simulation's shapes are all made from this one description.
#pragma once

#include <cstdint>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace engine {

class Collider;

struct ColliderShape {
  enum Kind { Box, Sphere, Capsule } kind = Box;
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                    // sphere, capsule
  float halfSegment = 0;                  // capsule: half the distance between cap centres
  int axis = 1;                           // capsule
  Vector3 position{0, 0, 0};              // world centre of the shape
  Quaternion rotation{1, 0, 0, 0};        // world rotation of the shape
  std::uint64_t lineage = 0;              // the chain of parents, hashed: tells re-parenting

  // Computed from the collider's transform now.
  static ColliderShape Of(const Collider& collider);
  Vector3 HalfExtentsLocal() const;
};

}  // namespace engine
