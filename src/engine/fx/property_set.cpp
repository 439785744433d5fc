/*
 * Keeps properties in four unsorted lists, one per value type, with setters going through Put and
 * reads through Find. The lists are independent, so one name can hold a float and a colour at
 * once. Getters hand out copies, so no caller keeps a pointer into a list that a later Put may
 * reallocate.
 */
#include "engine/fx/property_set.h"

namespace engine {

// Lists stay short (a handful of properties), so a linear scan beats a map.
template <class T>
void PropertySet::Put(std::vector<Entry<T>>& list, PropertyId id, T value) {
  // Overwriting in place keeps at most one entry per id in a list, which lets Find stop at the
  // first match.
  for (auto& e : list)
    if (e.id == id.Value()) {
      e.value = std::move(value);
      return;
    }
  list.push_back({id.Value(), std::move(value)});
}

template <class T>
const T* PropertySet::Find(const std::vector<Entry<T>>& list, PropertyId id) {
  for (const auto& e : list)
    if (e.id == id.Value()) return &e.value;
  return nullptr;
}

void PropertySet::SetFloat(PropertyId id, float value) { Put(floats_, id, value); }
float PropertySet::GetFloat(PropertyId id, float fallback) const {
  const float* v = Find(floats_, id);
  return v ? *v : fallback;
}
// Tells a stored 0 from a missing value, which GetFloat cannot do when the fallback is also 0.
bool PropertySet::HasFloat(PropertyId id) const { return Find(floats_, id) != nullptr; }

void PropertySet::SetColor(PropertyId id, Color value) { Put(colors_, id, value); }
Color PropertySet::GetColor(PropertyId id, Color fallback) const {
  const Color* v = Find(colors_, id);
  return v ? *v : fallback;
}
bool PropertySet::HasColor(PropertyId id) const { return Find(colors_, id) != nullptr; }

void PropertySet::SetVector(PropertyId id, Vector4 value) { Put(vectors_, id, value); }
Vector4 PropertySet::GetVector(PropertyId id, Vector4 fallback) const {
  const Vector4* v = Find(vectors_, id);
  return v ? *v : fallback;
}
bool PropertySet::HasVector(PropertyId id) const { return Find(vectors_, id) != nullptr; }

void PropertySet::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
  Put(textures_, id, std::move(texture));
}
// A stored null texture and a missing one both read as null; only HasTexture tells them apart.
std::shared_ptr<Texture> PropertySet::GetTexture(PropertyId id) const {
  const auto* v = Find(textures_, id);
  return v ? *v : nullptr;
}
bool PropertySet::HasTexture(PropertyId id) const { return Find(textures_, id) != nullptr; }

bool PropertySet::IsEmpty() const {
  return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty();
}

void PropertySet::Clear() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
  textures_.clear();
}

}  // namespace engine
