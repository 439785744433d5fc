// Material: a shared asset that says how a surface looks: a shader name, the
// main colour ("_Color") and named floats, colours and textures. Renderers hold
// it by shared_ptr, so one change shows on every object that uses it; a
// renderer that needs its own look uses a property block or an instance copy.
#pragma once

#include <memory>
#include <string>

#include "engine/fx/property_set.h"

namespace engine {

class Material {
 public:
  std::string name;
  std::string shader = "Standard";

  static std::shared_ptr<Material> Create(std::string name, Color color = {1, 1, 1, 1});
  // A copy that no longer shares changes with the original.
  std::shared_ptr<Material> Clone(std::string newName) const;

  // The main colour: the "_Color" property.
  Color color() const { return properties_.GetColor("_Color"); }
  void SetColorMain(Color c) { properties_.SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return properties_.GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { properties_.SetTexture("_MainTex", std::move(t)); }

  void SetFloat(PropertyId id, float v) { properties_.SetFloat(id, v); }
  float GetFloat(PropertyId id) const { return properties_.GetFloat(id); }
  void SetColor(PropertyId id, Color c) { properties_.SetColor(id, c); }
  Color GetColor(PropertyId id) const { return properties_.GetColor(id); }
  void SetVector(PropertyId id, Vector4 v) { properties_.SetVector(id, v); }
  Vector4 GetVector(PropertyId id) const { return properties_.GetVector(id); }
  void SetTexture(PropertyId id, std::shared_ptr<Texture> t) { properties_.SetTexture(id, std::move(t)); }
  std::shared_ptr<Texture> GetTexture(PropertyId id) const { return properties_.GetTexture(id); }
  bool HasProperty(PropertyId id) const;

  const PropertySet& Properties() const { return properties_; }

 private:
  PropertySet properties_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
