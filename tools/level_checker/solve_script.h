// Writes the headless runner's input script that plays levels' solutions:
// the start tap, then every swipe as a drag on the piece's object, with time
// for the runs, the road and the win panel in between.
#pragma once

#include <ostream>
#include <vector>

#include "game/puzzle/level_solver.h"

namespace tools {

void WriteSolveScript(std::ostream& out, const std::vector<game::puzzle::PuzzleLevel>& levels,
                      const std::vector<game::puzzle::Solution>& solutions);

}  // namespace tools
