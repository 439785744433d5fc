/*
 * Update publishes Player's y globally; while Player is unset it writes nothing.
 */
#include "game/player/vanish_effect.h"

#include "engine/core/transform.h"
#include "engine/fx/shader.h"

namespace game {

void VanishEffect::Update() {
  if (!Player) return;
  static const engine::PropertyId playerHeight("PlayerHeight");
  engine::Shader::SetGlobalFloat(playerHeight, Player->Position().y);
}

}  // namespace game
