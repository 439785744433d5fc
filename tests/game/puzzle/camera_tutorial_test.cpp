// The puzzle camera frames the board with a margin of 30 on wide screens and
// 18 otherwise, zooms to exactly 50 degrees, and stays finite for a screen of
// no height or a flat pitch; swipe ties count as vertical.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "game/puzzle/camera_controller.h"
#include "game/puzzle/tutorial_controller.h"
#include "puzzle_test_support.h"

using namespace game::puzzle;

namespace {

// These tests put a CameraController on a real engine camera and read the result through its
// static functions. The fixture builds the camera, the controller and an inactive start panel
// before a frame runs, so a test only picks a screen size or pitch and steps time. Framing, zoom,
// view ray and yaw are each checked on the same 4 by 3 board. The swipe test at the end needs no
// world, because it calls a plain static function.
class PuzzleCameraTest : public puzzle_test::PuzzleWorldTest {
 protected:
  PuzzleCameraTest() {
    engine::GameObject& go = Create("PuzzleCamera");
    go.SetTag("MainCamera");
    camera = go.AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
    controller = go.AddComponent<CameraController>();
    panel = &Create("StartPanel");
    panel->SetActive(false);
    controller->startPanel = panel;
  }
  engine::Camera* camera;
  CameraController* controller;
  engine::GameObject* panel;
  const PuzzleLevel level = puzzle_test::Board(4, 3, {{"pig", {0, 0}, 0}});
};

// The margin is added to a base of 5 for this board, so 1920x1080 gives 35 while 1024x768 and
// portrait give 23. A height of 0 has no usable aspect ratio and must fall to the narrow margin.
TEST_F(PuzzleCameraTest, FramingMarginFollowsTheAspect) {
  const std::pair<engine::Vector2, float> cases[] = {
      {{1920, 1080}, 5 + 30.0f}, {{1280, 720}, 5 + 30.0f}, {{1024, 768}, 5 + 18.0f},
      {{720, 1280}, 5 + 18.0f},  {{1280, 0}, 5 + 18.0f},   {{0, 0}, 5 + 18.0f}};
  for (auto [size, width] : cases) {
    camera->SetPixelSize(size);
    RunFrames(1);
    EXPECT_EQ(CameraController::GetLevelWidth(level), width) << size.x << "x" << size.y;
  }
}

TEST_F(PuzzleCameraTest, TheOpeningZoomEndsAtExactlyFifty) {
  RunFrames(1);
  EXPECT_EQ(camera->fieldOfView, CameraController::kZoomFrom);
  RunSeconds(1);
  // Halfway through, the zoom must still be running. A second later the exact comparison passes
  // only if the last step lands on 50 instead of coming close.
  EXPECT_NE(camera->fieldOfView, 50.0f);
  RunSeconds(1);
  EXPECT_EQ(camera->fieldOfView, 50.0f);
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(PuzzleCameraTest, TheViewSeesTheBoardCentreAndNeverGoesNaN) {
  RunFrames(1);
  for (float pitch : {55.0f, 0.0f, -10.0f}) {
    controller->pitch = pitch;
    for (engine::Vector2 size : {engine::Vector2{1280, 720}, engine::Vector2{720, 0}}) {
      camera->SetPixelSize(size);
      CameraController::Init(level);
      const engine::Vector3 p = CameraController::Position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << pitch;
      EXPECT_GT(p.y, 0);
      // The forward ray meets the board's centre.
      const engine::Vector3 f = CameraController::ViewDirection(0);
      // Scaling the ray by p.y / -f.y brings it down to y = 0: from height 10 with f.y = -0.5 that
      // is 20 units along. A level view would divide by zero and fail the checks below, so pitches
      // 0 and -10 must still yield a downward ray.
      const engine::Vector3 hit = p + f * (p.y / -f.y);
      EXPECT_NEAR(hit.x, 2, 1e-3f);
      EXPECT_NEAR(hit.z, 1.5f, 1e-3f);
    }
  }
}

TEST_F(PuzzleCameraTest, TheGameViewTurnsToMinusFifteenExactly) {
  RunFrames(1);
  CameraController::Init(level);
  CameraController::ChangeAngleToGamePosition(level);
  RunSeconds(1);
  EXPECT_EQ(CameraController::Euler().y, CameraController::kGameYaw);
  CameraController::ChangeAngleToMenuPosition(level);
  RunSeconds(1);
  EXPECT_EQ(CameraController::Euler().y, 0.0f);
}

TEST(PuzzleTutorial, SwipeTiesCountAsVertical) {
  // delta is the press point minus the current point: positive x = the finger went left.
  const std::pair<engine::Vector2, SwipeDirection> cases[] = {
      {{60, 0}, SwipeDirection::Left},   {{-60, 0}, SwipeDirection::Right},
      {{0, 60}, SwipeDirection::Down},   {{0, -60}, SwipeDirection::Up},
      {{50, 50}, SwipeDirection::Down},  {{-50, -50}, SwipeDirection::Up},
      {{50, -50}, SwipeDirection::Up},   {{-50, 50}, SwipeDirection::Down},
      {{70, 69}, SwipeDirection::Left},
  };
  // The pair 70 and 69 shows that a sideways swipe needs only a strictly larger x; at 50 and 50
  // the sign of y decides.
  for (auto [delta, way] : cases)
    EXPECT_EQ(TutorialController::DirectionOf(delta), way) << delta.x << "," << delta.y;
}

}  // namespace
