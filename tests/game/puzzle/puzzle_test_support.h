// Small boards for the puzzle tests: a level built in code and a world with
// the level layer, so pieces run with real physics contacts.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/puzzle_level.h"
#include "game/puzzle/puzzle_level_layer.h"
#include "support/game_fixture.h"

namespace puzzle_test {

using game::puzzle::PlacementRecord;
using game::puzzle::PuzzleLevel;

inline PuzzleLevel Board(int w, int h, std::vector<PlacementRecord> pieces,
                         std::vector<PlacementRecord> obstacles = {}) {
  PuzzleLevel level;
  level.file = "test.json";
  level.name = "test";
  level.size = {w, h};
  level.reward = 20;
  level.pieces = std::move(pieces);
  level.obstacles = std::move(obstacles);
  return level;
}

class PuzzleWorldTest : public testing_support::GameTest {
 protected:
  game::puzzle::PuzzleLevelLayer& Layer(std::vector<PuzzleLevel> levels) {
    auto* layer = Create("LevelLayer").AddComponent<game::puzzle::PuzzleLevelLayer>();
    layer->levels = std::move(levels);
    layer->Initialise();
    return *layer;
  }
};

}  // namespace puzzle_test
