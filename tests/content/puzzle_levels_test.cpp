// The shipped puzzle levels: at least thirty read, in order, from a first
// level that teaches the swipe to boards that take ten swipes or more.
#include <gtest/gtest.h>

#include "content/data_files.h"
#include "game/puzzle/level_solver.h"
#include "game/puzzle/puzzle_level_reader.h"

namespace {

TEST(PuzzleLevels, ThirtyLevelsRampFromATutorialToTenSwipes) {
  const auto levels = game::puzzle::ReadPuzzleLevelFolder(content::DataFile("puzzle"));
  ASSERT_GE(levels.size(), 30u);
  EXPECT_FALSE(levels.front().tutorial.empty());
  EXPECT_EQ(game::puzzle::SolveLevel(levels.front()).swipes.size(), 1u);
  EXPECT_GE(levels.back().pieces.size(), 10u);  // each animal takes at least one swipe
}

}  // namespace
