// PropertySet: named floats, colours, vectors and textures, as held by a
// material and by a renderer's property block. Reading a missing property gives
// the caller's default.
#pragma once

#include <memory>
#include <vector>

#include "engine/fx/property_id.h"
#include "engine/fx/texture.h"
#include "engine/math/vector.h"

namespace engine {

class PropertySet {
 public:
  void SetFloat(PropertyId id, float value);
  float GetFloat(PropertyId id, float fallback = 0) const;
  bool HasFloat(PropertyId id) const;

  void SetColor(PropertyId id, Color value);
  Color GetColor(PropertyId id, Color fallback = {1, 1, 1, 1}) const;
  bool HasColor(PropertyId id) const;

  void SetVector(PropertyId id, Vector4 value);
  Vector4 GetVector(PropertyId id, Vector4 fallback = {0, 0, 0, 0}) const;
  bool HasVector(PropertyId id) const;

  void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(PropertyId id) const;
  bool HasTexture(PropertyId id) const;

  bool IsEmpty() const;
  void Clear();

 private:
  template <class T>
  struct Entry {
    int id;
    T value;
  };
  template <class T>
  static void Put(std::vector<Entry<T>>& list, PropertyId id, T value);
  template <class T>
  static const T* Find(const std::vector<Entry<T>>& list, PropertyId id);

  std::vector<Entry<float>> floats_;
  std::vector<Entry<Color>> colors_;
  std::vector<Entry<Vector4>> vectors_;
  std::vector<Entry<std::shared_ptr<Texture>>> textures_;
};

}  // namespace engine
