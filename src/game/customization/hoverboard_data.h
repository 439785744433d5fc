// HoverboardData: one hoverboard of the selection screen: its model, price in
// Duzivari, where the preview camera stands to show it, the animation set the
// character rides it with, and the glow of its button.
#pragma once

#include <memory>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class Transform;
struct AnimatorController;
}  // namespace engine

namespace game {

struct HoverboardData {
  engine::Ref<engine::GameObject> Hoverboard;
  int Price = 0;
  engine::Ref<engine::Transform> CameraPosition;
  std::shared_ptr<const engine::AnimatorController> AnimController;
  engine::Ref<engine::GameObject> ButtonGlow;
};

}  // namespace game
