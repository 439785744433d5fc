// NavGeometry: the triangle soup a navigation mesh is baked from, gathered
// from the static colliders of the world. Boxes bake as they are; spheres and
// capsules bake as the boxes around them.
#pragma once

#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class World;
class Scene;

struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices per triangle
  int colliderCount = 0;

  void AddBox(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  bool Empty() const { return triangles.empty(); }

  // Solid static colliders on `layers`, of one scene or (null) of all.
  static NavGeometry Collect(World& world, const Scene* scene, LayerMask layers);
};

}  // namespace engine
