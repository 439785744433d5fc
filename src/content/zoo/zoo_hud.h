// The zoo's HUD canvas and what every zoo has on it: the balances and the
// booth button on the HUD layer; the booth upgrade, low-funds, loading,
// chapter-complete and reward dialogs on the dialog layer.
#pragma once

#include "content/zoo/zoo_parts.h"

namespace content::zoo {

HudParts BuildZooHud(engine::Scene& scene, const ZooManagers& managers);
// What the HUD says about the keeper's pace.
const char* RunModeText(bool running);

}  // namespace content::zoo
