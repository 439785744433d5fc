// BuildZooScene: any zoo's gameplay scene from its ZooSpec, in fixed phases:
// the managers, the ticket booth, the HUD and its layers, the keeper, the
// enclosures (stations through the station table), the story, the map, and
// one assembly step that fills the managers' fields from what the phases made.
// The environment the spec names is loaded additively when the scene starts.
#pragma once

#include <filesystem>
#include <string>

#include "content/zoo/zoo_spec.h"
#include "engine/core/scene.h"

namespace content::zoo {

void BuildZooScene(engine::Scene& scene, const ZooSpec& zoo);

// Reads the zoo file at `path` (`file` is how messages name it) and builds it.
// A bad file, or one made for another scene, is reported in one line and
// ends the run with exit code 1; nothing of the zoo is built.
void BuildZooSceneFromFile(engine::Scene& scene, const std::filesystem::path& path, const std::string& file);

}  // namespace content::zoo
