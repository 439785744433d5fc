// The "Reraz" purchase point in a zoo: a pad with a locked statue of the
// special character, sold for the legacy cash (the old savings, "$"). Walking
// onto the pad opens the offer, which shows the price and the balance it is
// paid from; the zoo's scene also gets the legacy store (SaveManager) here.
#pragma once

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace content {
class HudLayers;
}

namespace content::frontend {

inline constexpr int kRerazPrice = 1000;

void BuildRerazPoint(engine::Scene& scene, HudLayers& layers, engine::Vector3 position);

}  // namespace content::frontend
