// "Sandbox.WalkAroundWall": a headless scene that checks itself. The keeper
// stands on one side of a wall; a scripted joystick steers it toward the next
// corner of the path line, as a player following the line would, until it
// reaches the marker on the far side (exit 0) or gets lost, falls through the
// floor or ends up inside the wall (exit 1). Positions are logged every second.
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kWalkAroundWallScene = "Sandbox.WalkAroundWall";

void BuildWalkAroundWallScene(engine::Scene& scene);

}  // namespace content
