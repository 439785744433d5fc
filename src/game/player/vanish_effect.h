// VanishEffect: feeds the player's world height to every material through the
// global shader float "PlayerHeight" each frame (the dissolve shader uses it).
#pragma once

#include "engine/core/component.h"

namespace game {

class VanishEffect : public engine::Component {
 public:
  engine::Ref<engine::Transform> Player;

  void Update() override;
};

}  // namespace game
