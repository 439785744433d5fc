// Proves a level solvable: a breadth-first search over the board's states
// with the grid predictor, so the solution it finds takes the fewest swipes.
// A level with a tutorial starts from the tutorial's swipes, as the game
// allows no other first moves there.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/grid_predictor.h"

namespace game::puzzle {

struct Swipe {
  int piece = 0;
  RunDirection run = RunDirection::PlusX;
};

struct Solution {
  bool solved = false;
  std::string why;  // when not solved
  std::vector<Swipe> swipes;
  std::size_t statesSeen = 0;
};

// States searched before the solver gives up.
inline constexpr std::size_t kMaxSolverStates = 4'000'000;

Solution SolveLevel(const PuzzleLevel& level, std::size_t maxStates = kMaxSolverStates);

}  // namespace game::puzzle
