// The ordinary zoo: the "Gameplay" scene (managers, player, HUD, ticket booth)
// and its environment scene (ground, paths, fences), loaded additively.
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kGameplayScene = "Gameplay";
inline constexpr const char* kZooEnvironmentScene = "ZooEnvironment";

void BuildGameplayScene(engine::Scene& scene);
void BuildZooEnvironmentScene(engine::Scene& scene);

}  // namespace content
