// The rides of a zoo (its file's "rides"): a pad that opens the riding panel,
// the panel with one button per ridable animal, the confirmation and the
// "cannot ride yet" notice, every ride's path points (a glowing ring the path
// line leads to, whose trigger shows the next point), and the form the
// keeper takes for each ride. Returns what the assembly gives GameManager.
#pragma once

#include "content/hud_layers.h"
#include "content/keeper.h"
#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace engine {
class VirtualCamera;
}

namespace game {
class AnimalRideHandler;
}

namespace content::zoo {

struct RideParts {
  engine::Ref<game::AnimalRideHandler> handler;
  std::vector<ObjectRef> forms;  // one riding form per ride, under the keeper's model
  // Per form: the camera bound to its model and the wider orbit around it.
  std::vector<engine::Ref<engine::VirtualCamera>> formCams;
  std::vector<ObjectRef> stateCams;
  ObjectRef panel;
};

RideParts BuildRides(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const KeeperParts& keeper,
                     const ZooManagers& managers);

}  // namespace content::zoo
