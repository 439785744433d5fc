/*
 * Translates between layer names, indices and mask bits through one name table shared by all
 * callers, which is built with the built-in names on first use.
 */
#include "engine/physics/layer_mask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[Layers::Default] = "Default";
    n[Layers::TransparentFX] = "TransparentFX";
    n[Layers::IgnoreRaycast] = "Ignore Raycast";
    n[Layers::Water] = "Water";
    n[Layers::UI] = "UI";
    return n;
  }();
  return names;
}
constexpr int kFirstUserLayer = 8;
}  // namespace

// "Water" and "UI" set bits 4 and 5, giving 48.
LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
  return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  // If two layers share a name, the lowest index wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  // Rejects built-in and out-of-range layers before the table is indexed.
  if (layer < kFirstUserLayer || layer >= kLayerCount) return false;
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
  return true;
}

}  // namespace engine
