// ModelMesh: a mesh made in code (an animal, a person, a prop): indexed
// triangles with a normal and a colour per vertex. A MeshRenderer whose
// `model` is set draws it instead of its primitive; the window uploads each
// mesh once and shares it between every renderer that holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/bounds.h"
#include "engine/math/vector.h"

namespace engine {

struct ModelVertex {
  Vector3 position;
  Vector3 normal;
  Color color;
};

struct ModelMesh {
  std::string name;
  std::vector<ModelVertex> vertices;
  std::vector<std::uint32_t> indices;  // three a triangle, counter-clockwise outside
  Bounds bounds;                       // of the vertices, in the mesh's own space
};

using ModelMeshPtr = std::shared_ptr<const ModelMesh>;

}  // namespace engine
