// The grid rules the checker proves levels with: a slide stops at the first
// taken cell, leaves at the edge, and a barrier in the way makes it timed;
// the solver finds the fewest swipes or says there is no way out.
#include <gtest/gtest.h>

#include "game/puzzle/level_solver.h"
#include "puzzle_test_support.h"

using namespace game::puzzle;
using puzzle_test::Board;

namespace {

using Outcome = SlideResult::Outcome;

// A pig facing up in column 1 with a sheep lying across its way out.
PuzzleLevel Blocked() {
  return Board(4, 5, {{"pig", {1, 3}, 0}, {"sheep", {1, 0}, 90}});
}

TEST(PuzzleGridPredictor, StopsBeforeTheFirstTakenCell) {
  const GridPredictor board(Blocked());
  GridPredictor::State after;
  const SlideResult r = board.Slide(board.Start(), 0, RunDirection::PlusZ, after);
  EXPECT_EQ(r.outcome, Outcome::Stopped);
  EXPECT_EQ(r.cells, 2);
  EXPECT_EQ(r.hitPiece, 1);
  EXPECT_EQ(board.CellsOf(after, 0).y0, 1);
}

TEST(PuzzleGridPredictor, LeavesAtTheEdgeWhenTheWayIsClear) {
  const GridPredictor board(Blocked());
  GridPredictor::State after;
  EXPECT_EQ(board.Slide(board.Start(), 0, RunDirection::MinusZ, after).outcome, Outcome::Exited);
  EXPECT_EQ(after.gone, 1u);
  EXPECT_EQ(board.Slide(board.Start(), 1, RunDirection::PlusX, after).outcome, Outcome::Exited);
}

TEST(PuzzleGridPredictor, AnObstacleStopsAndABarrierMakesTheSlideTimed) {
  PuzzleLevel level = Board(4, 5, {{"pig", {1, 3}, 0}}, {{"rock", {1, 1}, 0}});
  GridPredictor rock(level);
  GridPredictor::State after;
  SlideResult r = rock.Slide(rock.Start(), 0, RunDirection::PlusZ, after);
  EXPECT_EQ(r.outcome, Outcome::Stopped);
  EXPECT_EQ(r.hitObstacle, 0);
  EXPECT_EQ(r.cells, 1);
  level.obstacles[0].kind = "barrier";
  GridPredictor barrier(level);
  EXPECT_EQ(barrier.Slide(barrier.Start(), 0, RunDirection::PlusZ, after).outcome, Outcome::Timed);
}

TEST(PuzzleSolver, FindsTheFewestSwipes) {
  const Solution s = SolveLevel(Blocked());
  ASSERT_TRUE(s.solved);
  // The pig can leave backwards at once, so two swipes do it.
  EXPECT_EQ(s.swipes.size(), 2u);
}

TEST(PuzzleSolver, MovingABlockerAsideCountsAsASwipe) {
  // The pig is walled below and the sheep above it can only leave to the left.
  PuzzleLevel level = Board(3, 4, {{"pig", {1, 1}, 0}, {"sheep", {1, 0}, 90}},
                            {{"rock", {1, 3}, 0}, {"rock", {2, 0}, 0}});
  const Solution s = SolveLevel(level);
  ASSERT_TRUE(s.solved) << s.why;
  EXPECT_EQ(s.swipes.size(), 2u);
  EXPECT_EQ(s.swipes[0].piece, 1);
  EXPECT_EQ(s.swipes[0].run, RunDirection::MinusX);
}

TEST(PuzzleSolver, SaysWhenNoSwipesClearTheBoard) {
  // Walled in on both ends of its axis.
  PuzzleLevel level = Board(3, 4, {{"pig", {1, 1}, 0}}, {{"rock", {1, 0}, 0}, {"rock", {1, 3}, 0}});
  const Solution s = SolveLevel(level);
  EXPECT_FALSE(s.solved);
  EXPECT_NE(s.why.find("no sequence of swipes"), std::string::npos) << s.why;
}

TEST(PuzzleSolver, TutorialStepsComeFirst) {
  PuzzleLevel level = Blocked();
  level.tutorial = {{1, SwipeDirection::Left}, {0, SwipeDirection::Up}};
  const Solution s = SolveLevel(level);
  ASSERT_TRUE(s.solved);
  ASSERT_EQ(s.swipes.size(), 2u);
  EXPECT_EQ(s.swipes[0].piece, 1);
  EXPECT_EQ(s.swipes[0].run, RunDirection::MinusX);
}

}  // namespace
