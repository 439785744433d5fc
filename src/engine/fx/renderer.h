// Renderer: the base of everything the window draws in 3D. It holds shared
// materials (one per sub-mesh), a property block of per-renderer overrides and
// shadow flags; disabling the component hides it. Material() gives this
// renderer its own copy of the first material, as editing one object's look
// should not repaint every other object that shares the asset.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/fx/bounds.h"
#include "engine/fx/material.h"
#include "engine/fx/material_property_block.h"

namespace engine {

class Renderer : public Component {
 public:
  bool castShadows = true;
  bool receiveShadows = true;

  const MaterialPtr& SharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // This renderer's own copy of the first material, made on first use.
  Material& OwnMaterial();

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  const MaterialPropertyBlock& PropertyBlock() const { return block_; }
  bool HasPropertyBlock() const { return !block_.IsEmpty(); }

  // What the renderer draws with: the property block's value, else the first
  // material's, else the global shader value (0 / the fallback when none).
  float ResolvedFloat(PropertyId id) const;
  Color ResolvedColor(PropertyId id, Color fallback = {1, 1, 1, 1}) const;

  // The world-space box the renderer covers.
  virtual Bounds WorldBounds() const = 0;

 private:
  std::vector<MaterialPtr> materials_;
  MaterialPropertyBlock block_;
  bool ownsFirst_ = false;
};

}  // namespace engine
