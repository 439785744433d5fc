// The three zoos: each a scene built by BuildZooScene from its data file
// (the ordinary zoo, the dinosaur park, the aquarium), and each zoo's
// environment scene (ground, paths, fences, scenery), loaded additively.
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kGameplayScene = "Gameplay";
inline constexpr const char* kZooEnvironmentScene = "ZooEnvironment";
inline constexpr const char* kOrdinaryZooFile = "zoos/ordinary.json";
inline constexpr const char* kDinoParkScene = "Gameplay1";
inline constexpr const char* kDinoEnvironmentScene = "DinoEnvironment";
inline constexpr const char* kDinoParkFile = "zoos/dino_park.json";
inline constexpr const char* kAquariumScene = "Gameplay2";
inline constexpr const char* kAquariumEnvironmentScene = "AquariumEnvironment";
inline constexpr const char* kAquariumFile = "zoos/aquarium.json";

void BuildGameplayScene(engine::Scene& scene);
void BuildZooEnvironmentScene(engine::Scene& scene);
void BuildDinoParkScene(engine::Scene& scene);
void BuildDinoEnvironmentScene(engine::Scene& scene);
void BuildAquariumScene(engine::Scene& scene);
void BuildAquariumEnvironmentScene(engine::Scene& scene);

}  // namespace content
