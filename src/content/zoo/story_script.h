// The story phase of BuildZooScene: the zoo file's guide, conversations,
// guide events and cut-scenes made into the scene, with the dialogue box, the
// skip panel, the subtitles and a world marker over every enclosure and
// station. Runs after the map; what the managers need of it is returned for
// the assembly step.
#pragma once

#include <vector>

#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace game {
class GameProgressManager;
class TimelineController;
}  // namespace game

namespace content::zoo {

struct StoryScriptParts {
  // Per enclosure: its crate's delivery cut-scene (empty when the zoo has none).
  std::vector<engine::Ref<game::TimelineController>> deliveries;
};

StoryScriptParts BuildStoryScript(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers,
                                  const KeeperParts& keeper, const EnclosureParts& enclosures,
                                  const StoryParts& story, game::GameProgressManager& progress);

}  // namespace content::zoo
