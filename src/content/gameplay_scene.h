// The ordinary zoo: the "Gameplay" scene, built by BuildZooScene from
// zoos/ordinary.json, and its environment scene (ground, paths, fences),
// loaded additively.
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kGameplayScene = "Gameplay";
inline constexpr const char* kZooEnvironmentScene = "ZooEnvironment";
inline constexpr const char* kOrdinaryZooFile = "zoos/ordinary.json";

void BuildGameplayScene(engine::Scene& scene);
void BuildZooEnvironmentScene(engine::Scene& scene);

}  // namespace content
