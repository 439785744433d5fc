// The in-game world switcher of a zoo scene: a WORLDS button on the HUD opens
// a panel of the modes; picking one names it, lights its button and opens its
// "go there?" panel, whose GO button loads the mode's scene a second later.
#pragma once

#include "engine/core/scene.h"

namespace content {
class HudLayers;
}

namespace content::frontend {

void BuildWorldSwitcher(engine::Scene& scene, HudLayers& layers);

}  // namespace content::frontend
