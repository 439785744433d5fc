// The front-end scenes: the splash (the first scene of the build), the main
// menu, the character selection screen and the mode screen.
#pragma once

#include "engine/core/scene.h"

namespace content::frontend {

inline constexpr const char* kSplashScene = "Splash";

void BuildSplashScene(engine::Scene& scene);
void BuildMainMenuScene(engine::Scene& scene);
void BuildCharacterSelectionScene(engine::Scene& scene);
void BuildModeSelectScene(engine::Scene& scene);

}  // namespace content::frontend
