/*
 * Gives a mesh its box in local and world space, and lists enabled renderers per world.
 * WorldBounds passes the LocalBounds box through the object's matrix, so a change of mesh or model
 * shows at the next call.
 */
#include "engine/fx/mesh_renderer.h"

#include "engine/core/enabled_list.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const {
  if (model) return model->bounds;
  switch (mesh) {
    case PrimitiveMesh::Box:
    case PrimitiveMesh::Sphere:
      // The second value is half the size: 0.5 each way makes a box 1 across.
      return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    case PrimitiveMesh::Capsule:
    case PrimitiveMesh::Cylinder:
      return {{0, 0, 0}, {0.5f, 1, 0.5f}};
    case PrimitiveMesh::Plane:
      return {{0, 0, 0}, {5, 0, 5}};
    case PrimitiveMesh::Quad:
      return {{0, 0, 0}, {0.5f, 0.5f, 0}};
  }
  // Reached when mesh holds a value outside the enum.
  return {};
}

Bounds MeshRenderer::WorldBounds() const {
  return Bounds::Transformed(LocalBounds(), transform().LocalToWorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled(World& world) {
  return EnabledIn<MeshRenderer>(world).Items();
}

void MeshRenderer::OnEnable() { EnabledIn<MeshRenderer>(gameObject().world()).Add(*this, enabledSlot_); }

void MeshRenderer::OnDisable() { EnabledIn<MeshRenderer>(gameObject().world()).Remove(enabledSlot_); }

}  // namespace engine
