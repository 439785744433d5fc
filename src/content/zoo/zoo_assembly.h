// The last phase of BuildZooScene: the one place that writes the managers'
// fields (zoo manager, GameManager, the scene loader, the mission UI), from
// the zoo's spec and what the earlier phases returned.
#pragma once

#include "content/zoo/care.h"
#include "content/zoo/rides.h"
#include "content/zoo/zoo_cars.h"
#include "content/zoo/story_script.h"
#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

struct ZooParts {
  const ZooSpec& zoo;
  ZooManagers managers;
  EconomyParts economy;
  HudParts hud;
  KeeperParts keeper;
  EnclosureParts enclosures;
  StoryParts story;
  MapParts map;
  CareParts care;
  RideParts rides;
  CarParts cars;
  StoryScriptParts script;
};

void AssembleZoo(const ZooParts& parts);

}  // namespace content::zoo
