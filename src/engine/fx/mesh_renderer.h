// MeshRenderer: draws one of the primitive meshes the game is built from, with
// unit sizes (box and sphere 1 across, capsule and cylinder 2 tall, plane 10 by
// 10 facing up, quad 1 by 1 facing -Z), scaled by the transform.
// A `model` made in code replaces the primitive when set.
// SkinnedMeshRenderer is the same for animated bodies; bones are the animator's.
// Enabled renderers on active objects list themselves for the window to draw.
#pragma once

#include "engine/fx/model_mesh.h"
#include <vector>

#include "engine/fx/renderer.h"

namespace engine {

class World;

enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshRenderer : public Renderer {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  ModelMeshPtr model;

  // The mesh's own box, before the transform.
  Bounds LocalBounds() const;
  Bounds WorldBounds() const override;

  // Enabled on active objects, in no particular order.
  static const std::vector<MeshRenderer*>& AllEnabled(World& world);
  void OnEnable() override;
  void OnDisable() override;

 private:
  int enabledSlot_ = -1;
};

class SkinnedMeshRenderer : public MeshRenderer {};

}  // namespace engine
