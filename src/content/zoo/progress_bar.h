// The enclosure progress bar that drops down when the keeper arrives at an
// enclosure, with the progress panel (milestones, set path, teleport) opened
// from it or from the objectives panel.
#pragma once

#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

engine::Ref<game::EnclosureProgressBarHandler> BuildProgressBar(engine::Scene& scene, const ZooSpec& zoo,
                                                                HudLayers& layers, const EnclosureParts& enclosures,
                                                                const StoryParts& story,
                                                                const engine::Ref<game::GameProgressManager>& manager);

}  // namespace content::zoo
