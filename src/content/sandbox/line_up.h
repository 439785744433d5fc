// "Dev.LineUp": every species side by side under a sky, named, with the
// keeper in two outfits and a crowd of visitors walking past below them,
// the HUD's currency icons, and the effects bursting in turn; a look at the
// models, gaits and effects in one screenshot. The rows fit the window in
// either orientation.
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kLineUpScene = "Dev.LineUp";

void BuildLineUpScene(engine::Scene& scene);

}  // namespace content
