// The patrols phase of BuildZooScene: each patrol of the zoo file made into a
// park keeper who walks its route, hears and sees the player, chases and
// catches it; a catch plays the caught cut-scene (a notice over the HUD) and
// walks the player back to the patrol's return spot.
#pragma once

#include <vector>

#include "content/keeper.h"
#include "content/zoo/zoo_spec.h"

namespace game {
class AIController;
}  // namespace game

namespace content {
class HudLayers;
}  // namespace content

namespace content::zoo {

std::vector<engine::Ref<game::AIController>> BuildPatrols(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers,
                                                          const KeeperParts& keeper);

}  // namespace content::zoo
