/*
 * Builds and copies materials, and tells whether a property is set.
 */
#include "engine/fx/material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string name, Color color) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->SetColorMain(color);
  return m;
}

std::shared_ptr<Material> Material::Clone(std::string newName) const {
  auto m = std::make_shared<Material>(*this);
  m->name = std::move(newName);
  return m;
}

// An id counts when it is set as any of the four kinds; the shader name plays no part.
bool Material::HasProperty(PropertyId id) const {
  return properties_.HasFloat(id) || properties_.HasColor(id) || properties_.HasVector(id) ||
         properties_.HasTexture(id);
}

}  // namespace engine
