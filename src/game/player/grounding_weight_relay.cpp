/*
 * Remembers the given weight and copies it to each FootGrounder under the body, inactive looks
 * included.
 */
#include "game/player/grounding_weight_relay.h"

#include "engine/core/game_object.h"
#include "engine/ik/foot_grounder.h"

namespace game {

void GroundingWeightRelay::SetGroundingWeight(float weight) {
  weight_ = weight;
  for (engine::FootGrounder* feet : gameObject().GetComponentsInChildren<engine::FootGrounder>(true))
    feet->weight = weight;
}

}  // namespace game
