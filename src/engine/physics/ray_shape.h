// RayShape: where a ray first enters a box, sphere or capsule, solved exactly
// (no collision margins). A ray that starts inside the shape does not hit it.
// The physics ray casts use Bullet's broadphase to find candidates and this to
// test them, which is both faster and more exact than a convex cast.
#pragma once

#include "engine/math/vector.h"
#include "engine/physics/collider_shape.h"

namespace engine {

struct RayShapeHit {
  float distance = 0;
  Vector3 normal{0, 1, 0};
};

// `direction` must be a unit vector.
bool RayShape(const ColliderShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
              RayShapeHit& hit);

}  // namespace engine
