// Everything of the puzzle mode but its flow controller: HUD, camera, board,
// tap area, coins, props and the shared ad facade, around a level layer that
// holds `levels`. The mode scene and the self-check scene both start here.
#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "game/puzzle/puzzle_level_layer.h"

namespace content {

game::puzzle::PuzzleLevelLayer& BuildPuzzleGame(engine::Scene& scene,
                                               std::vector<game::puzzle::PuzzleLevel> levels);

}  // namespace content
