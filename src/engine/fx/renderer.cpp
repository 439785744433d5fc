#include "engine/fx/renderer.h"

namespace engine {

const MaterialPtr& Renderer::SharedMaterial() const {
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
    SetSharedMaterial(std::move(copy));
    ownsFirst_ = true;
  }
  return *materials_.front();
}

}  // namespace engine
