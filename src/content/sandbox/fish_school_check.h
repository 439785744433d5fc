// "Dev.FishSchool": a headless scene that checks itself. A school of
// Quantity 2.5 spawns; the check wants three fish and every fish inside its
// box on every frame for 60 s (exit 0), else it names the fish that left
// (exit 1).
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kFishSchoolScene = "Dev.FishSchool";

void BuildFishSchoolScene(engine::Scene& scene);

}  // namespace content
