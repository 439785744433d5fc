// The zoo's cars (its file's "cars"): each a yellow car on its wheels with a
// DRIVE button that shows while the keeper stands beside it, a seat that
// places the keeper's body and hands, an exit marker beside the door and a
// parking volume that ends the drive. Returns what the assembly gives
// GameManager, the camera rig and the mission UI.
#pragma once

#include "content/hud_layers.h"
#include "content/keeper.h"
#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"
#include "game/session/game_manager.h"

namespace engine {
class ChaseCamera;
}

namespace content::zoo {

struct CarParts {
  std::vector<game::ZooCar> cars;
  ObjectRef entryTrigger;  // shown again when the keeper gets out
  ObjectRef carControls;   // the GET OUT button, shown while driving
  engine::Ref<engine::ChaseCamera> chaseCamera;
};

CarParts BuildCars(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const KeeperParts& keeper,
                   const ZooManagers& managers);

}  // namespace content::zoo
