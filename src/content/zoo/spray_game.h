// The zoo's water fight (its file's optional "sprayGame"): a blue pad opens a
// close-up where the keeper soaks a dodging visitor with a water gun. The aim
// wanders between points around the visitor; holding SPRAY (the touch
// button, or P) sprays. A soaked visitor pays a small reward.
#pragma once

#include "content/hud_layers.h"
#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

void BuildSprayGame(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const ZooManagers& managers);

}  // namespace content::zoo
