// The zoo's map and travel: a world marker and a teleport spot per map place,
// the map panel with a button per place, the teleport and path notices, the
// area locks that close each enclosure until the chapter before it is done,
// and the enclosure progress bar (progress_bar.h).
#pragma once

#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

MapParts BuildMap(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const EnclosureParts& enclosures,
                  const StoryParts& story, const engine::Ref<game::GameProgressManager>& manager);

}  // namespace content::zoo
