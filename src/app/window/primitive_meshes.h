// The triangles of the primitive meshes, in the unit sizes MeshRenderer
// promises: box and sphere 1 across, capsule and cylinder 2 tall and 1 across,
// plane 10 by 10 facing up, quad 1 by 1 facing -Z. Plain CPU data (position and
// normal per vertex, three vertices a triangle, counter-clockwise outside).
#pragma once

#include <vector>

#include "engine/fx/mesh_renderer.h"
#include "engine/math/vector.h"

namespace app {

struct MeshVertex {
  engine::Vector3 position;
  engine::Vector3 normal;
};

std::vector<MeshVertex> BuildPrimitiveMesh(engine::PrimitiveMesh mesh);

}  // namespace app
