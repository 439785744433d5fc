// The three zoo variants; one per zoo scene. The name is stored under
// "CurrentZoo" and used in analytics texts.
#pragma once

#include <string_view>

namespace game {

enum class ZooType { Simple = 0, Jurrasic = 1, Aquarium = 2 };

constexpr std::string_view ZooTypeName(ZooType type) {
  switch (type) {
    case ZooType::Simple: return "Simple";
    case ZooType::Jurrasic: return "Jurrasic";
    case ZooType::Aquarium: return "Aquarium";
  }
  return "Simple";
}

}  // namespace game
