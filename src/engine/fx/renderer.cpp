/*
 * Keeps a renderer's material list and resolves the values it draws with. ownsFirst_ says whether
 * slot 0 holds a private clone; both setters clear it, so the next OwnMaterial clones again.
 */
#include "engine/fx/renderer.h"

#include "engine/fx/shader.h"

namespace engine {

const MaterialPtr& Renderer::SharedMaterial() const {
  // An empty list still needs something to return by reference, so this null pointer outlives the
  // call.
  static const MaterialPtr none;
  return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
  ownsFirst_ = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  ownsFirst_ = false;
}

Material& Renderer::OwnMaterial() {
  if (!ownsFirst_) {
    const MaterialPtr& shared = SharedMaterial();
    MaterialPtr copy = shared ? shared->Clone(shared->name + " (Instance)")
                              : Material::Create("Default (Instance)");
    // This call clears ownsFirst_, so the flag is set after it; the other order would clone on
    // every call.
    SetSharedMaterial(std::move(copy));
    ownsFirst_ = true;
  }
  return *materials_.front();
}

float Renderer::ResolvedFloat(PropertyId id) const {
  // Presence is tested rather than the value, so a block override of 0 still wins over the
  // material.
  if (block_.HasFloat(id)) return block_.GetFloat(id);
  if (const MaterialPtr& m = SharedMaterial(); m && m->Properties().HasFloat(id)) return m->GetFloat(id);
  return Shader::GetGlobalFloat(id);
}

Color Renderer::ResolvedColor(PropertyId id, Color fallback) const {
  if (block_.HasColor(id)) return block_.GetColor(id);
  if (const MaterialPtr& m = SharedMaterial(); m && m->Properties().HasColor(id)) return m->GetColor(id);
  return fallback;
}

}  // namespace engine
