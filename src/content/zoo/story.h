// The zoo's story: its chapters of checkpoints, each telling one enclosure's
// story with the three objectives on the HUD (buy it, adopt an animal, unlock
// its feeding station). The events the file names complete the checkpoints;
// the last one pays the chapter's reward and starts the next. Also the
// objectives strip and panel, and the first-run reset that lists every
// checkpoint, animal and enclosure.
#pragma once

#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

StoryParts BuildStory(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const EnclosureParts& enclosures,
                      const engine::Ref<game::GameProgressManager>& manager);

}  // namespace content::zoo
