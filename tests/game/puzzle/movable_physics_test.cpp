// Animals on a real board: a run ends in a physics contact that snaps the
// animal onto the grid and bounces it 0.3 forward and back in 0.075 + 0.075 s;
// full speed never tunnels through a thin collider; the finishing quarter
// turn ends exactly a quarter turn on, even at a speed of 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "game/puzzle/movable_controller.h"
#include "game/puzzle/obstacle_controller.h"
#include "game/puzzle/puzzle_layers.h"
#include "puzzle_test_support.h"

using namespace game::puzzle;
using engine::Vector3;

namespace {

class PuzzlePhysicsTest : public puzzle_test::PuzzleWorldTest {
 protected:
  PuzzleLevelLayer& Show(PuzzleLevel level) {
    PuzzleLevelLayer& layer = Layer({std::move(level)});
    layer.ShowLevel(0, ShowMode::Plain);
    RunFrames(1);
    return layer;
  }
  // A swipe that sends an animal lying along z toward +z.
  static constexpr engine::Vector2 kUp{0, -100};
};

TEST_F(PuzzlePhysicsTest, AContactSnapsAndBouncesThreeTenthsInTwoLegs) {
  // Pig in column 1, rows 3-4, runs up into a rock on row 0: it stops on rows 1-2.
  PuzzleLevelLayer& layer = Show(puzzle_test::Board(4, 5, {{"pig", {1, 3}, 0}}, {{"rock", {1, 0}, 0}}));
  MovableController& pig = *layer.Piece(0);
  ObstacleController& rock = *layer.Obstacles()[0];
  ASSERT_TRUE(pig.TryMove(kUp));
  ASSERT_TRUE(RunUntil(120, [&] { return pig.isCollisionMovement; }));
  EXPECT_TRUE(rock.IsTilting());
  const double hit = engine::Time::ElapsedTime();
  float peak = 0;
  RunUntil(60, [&] {
    peak = std::max(peak, pig.Position().z - 3);
    return !pig.isCollisionMovement;
  });
  const double bounce = engine::Time::ElapsedTime() - hit;
  EXPECT_EQ(pig.Position(), Vector3(1.5f, 0, 3));
  EXPECT_GT(peak, 0.25f);
  EXPECT_LE(peak, MovableController::kBounceDistance + 1e-5f);
  // Two legs of 0.075 s each, stepped by whole frames.
  EXPECT_GE(bounce, 0.15 - 1e-6);
  EXPECT_LE(bounce, 0.15 + 2.0 / 60);
  EXPECT_FALSE(pig.isMoving);
}

TEST_F(PuzzlePhysicsTest, AHitAnimalWobblesAndTheRunnerStops) {
  PuzzleLevelLayer& layer = Show(puzzle_test::Board(4, 6, {{"pig", {1, 4}, 0}, {"sheep", {1, 0}, 90}}));
  MovableController& pig = *layer.Piece(0);
  MovableController& sheep = *layer.Piece(1);
  ASSERT_TRUE(pig.TryMove(kUp));
  ASSERT_TRUE(RunUntil(120, [&] { return sheep.IsTilting(); }));
  EXPECT_FALSE(sheep.isMoving);
  RunFrames(60);
  EXPECT_FALSE(sheep.IsTilting());
  EXPECT_EQ(pig.Position(), Vector3(1.5f, 0, 4));
}

TEST_F(PuzzlePhysicsTest, FullSpeedNeverTunnelsThroughAThinCollider) {
  PuzzleLevelLayer& layer = Show(puzzle_test::Board(3, 16, {{"pig", {1, 14}, 0}}));
  MovableController& pig = *layer.Piece(0);
  // A wall 5 cm thick across the pig's column, well past where it reaches full speed.
  engine::GameObject& wall = Create("ThinWall");
  wall.SetLayer(kObstacleLayer);
  wall.transform().SetPosition({1.5f, 0.5f, 13});
  wall.AddComponent<engine::BoxCollider>()->SetSize({3, 1, 0.05f});
  wall.AddComponent<ObstacleController>();
  RunFrames(1);
  ASSERT_TRUE(pig.TryMove(kUp));
  float fastest = 0;
  ASSERT_TRUE(RunUntil(240, [&] {
    fastest = std::max(fastest, pig.speed);
    return pig.isCollisionMovement;
  }));
  EXPECT_EQ(fastest, pig.maxSpeed);
  RunFrames(30);
  EXPECT_LE(pig.ForwardPosition().z, 13.0f);
  EXPECT_EQ(pig.Position().z, 12.0f);
}

TEST_F(PuzzlePhysicsTest, TheQuarterTurnEndsExactlyNinetyDegreesOn) {
  PuzzleLevelLayer& layer = Show(puzzle_test::Board(4, 5, {{"pig", {1, 1}, 0}}));
  for (float speed : {6.0f, 0.0f}) {
    SCOPED_TRACE(speed);
    MovableController& pig = *layer.Piece(0);
    pig.SetPosition({1.5f, 0, 3});
    pig.SetYaw(0);
    pig.speed = speed;
    pig.StartRoutine(pig.MoveInCircle());
    const Vector3 start = pig.Position();
    // 2.5 * pi / 2 at the speed, or at the slowest finishing speed for 0.
    RunSeconds(5);
    EXPECT_EQ(pig.Euler().y, 90.0f);
    EXPECT_NEAR(pig.Position().x, start.x + MovableController::kCircleRadius, 1e-4f);
    EXPECT_NEAR(pig.Position().z, start.z + MovableController::kCircleRadius, 1e-4f);
  }
}

TEST_F(PuzzlePhysicsTest, ASwipeAcrossTheAxisOnlyReadsTheAxisSign) {
  PuzzleLevelLayer& layer = Show(puzzle_test::Board(6, 3, {{"pig", {3, 1}, 90}}));
  MovableController& pig = *layer.Piece(0);
  // delta.x == 0 on an animal lying along x runs it toward +x.
  ASSERT_TRUE(pig.TryMove({0, 80}));
  EXPECT_EQ(pig.movementDirection, Vector3(1, 0, 0));
  EXPECT_EQ(pig.Euler().y, 90.0f);
  EXPECT_FALSE(pig.isMovingBackwards);
  EXPECT_FALSE(pig.TryMove({-80, 0}));  // ignored while running
}

TEST_F(PuzzlePhysicsTest, AnAnimalThatReachesTheRoadLeavesTheBoard) {
  PuzzleLevelLayer& layer = Show(puzzle_test::Board(4, 5, {{"pig", {1, 1}, 0}, {"sheep", {3, 3}, 0}}));
  MovableController& pig = *layer.Piece(0);
  ASSERT_TRUE(pig.TryMove(kUp));
  ASSERT_TRUE(RunUntil(60, [&] { return pig.IsFinishing(); }));
  EXPECT_EQ(pig.gameObject().Layer(), kFinishingLayer);
  ASSERT_TRUE(RunUntil(1200, [&] { return !pig.gameObject().ActiveSelf(); }));
  EXPECT_EQ(layer.PiecesLeft(), 1);
}

}  // namespace
