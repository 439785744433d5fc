// The zoo's little effects, each a few particle systems that play once and
// clean themselves up: gold sparkles for a purchase, a star burst for an
// unlock, confetti for an adoption, a blue column for a teleport, a splash
// of water; dust that puffs from feet as they walk; and a floating label
// ("+40" over the booth) that rises and fades.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace content {

enum class Effect { Purchase, Unlock, Confetti, Teleport, Water };

engine::GameObject& SpawnEffect(engine::Scene& scene, Effect effect, engine::Vector3 position);
// A dust emitter that follows `feet` and puffs only while they move.
engine::GameObject& AttachDust(engine::Scene& scene, engine::GameObject& feet);
// A label at a world point on `canvas`, rising a metre and fading in 1.4 s.
engine::GameObject& SpawnFloatingText(engine::Scene& scene, engine::GameObject& canvas, const std::string& text,
                                      const std::string& icon, engine::Vector3 position);

}  // namespace content
