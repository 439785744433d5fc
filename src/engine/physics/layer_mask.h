// Layers and layer masks: every game object sits on one of 32 layers; a mask
// selects a set of them for ray casts, overlaps and navigation baking. Layer
// names are project-wide settings (index -> name), like the built-in ones here.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

struct LayerMask {
  std::uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t bits) : value(bits) {}  // NOLINT: masks are plain bits

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
  }
  static constexpr LayerMask Of(int layer) { return LayerMask(1u << layer); }
  static constexpr LayerMask Everything() { return LayerMask(0xffffffffu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }

  // The mask of the named layers; an unknown name adds nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Names a user layer (8..31); the built-in ones (0..7) keep their names.
  static bool SetLayerName(int layer, std::string name);

  friend constexpr bool operator==(LayerMask, LayerMask) = default;
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return a.value | b.value; }
  friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return a.value & b.value; }
  constexpr LayerMask operator~() const { return ~value; }
};

// The built-in layers.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
}  // namespace Layers

}  // namespace engine
