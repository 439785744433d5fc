// The player's input through GameManager: camera-relative moves, run toggle,
// the jump latch, control switched off, and the missing-camera warning.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "game/player/controller_input_manager.h"
#include "game/player/player_fixture.h"

namespace {

using engine::Vector3;
using game::ControllerInputManager;

// The floor is laid before each test, but the keeper comes only with Player(), so a test can set
// up a camera or a log capture first. Each call makes another keeper, so a test calls it once and
// keeps the reference.
class ControllerInputTest : public player_test::PlayerTest {
 protected:
  void SetUp() override { Floor(); }
  ControllerInputManager& Player() {
    return *Keeper().gameObject().AddComponent<ControllerInputManager>();
  }
};

TEST_F(ControllerInputTest, MoveIsRelativeToTheFlattenedCamera) {
  engine::GameObject& camera = Create("Camera");
  camera.SetTag("MainCamera");
  // The 30 degree pitch matters: a forward vector flattened but not brought back to length 1 would
  // give 5 * cos(30) = 4.33 instead of the 5 expected below.
  camera.transform().SetRotation(engine::Euler(30, 90, 0));  // looks down toward +x
  ControllerInputManager& p = Player();
  input.SetAxis("Vertical", 1);
  RunFrames(1);
  EXPECT_NEAR(p.LastMove().x, 5, 1e-4f);
  EXPECT_NEAR(p.LastMove().y, 0, 1e-4f);
  EXPECT_NEAR(p.LastMove().z, 0, 1e-4f);
  EXPECT_EQ(p.Camera(), &camera.transform());
}

TEST_F(ControllerInputTest, WithoutCameraWarnsAndUsesWorldAxes) {
  engine::LogCapture log;
  ControllerInputManager& p = Player();
  input.SetAxis("Horizontal", 1);
  RunFrames(1);
  EXPECT_EQ(log.Count("Warning: no main camera found. Third person character needs a Camera tagged "
                      "\"MainCamera\", for camera-relative controls."),
            1);
  EXPECT_NEAR(p.LastMove().x, 5, 1e-5f);
}

TEST_F(ControllerInputTest, RunButtonTogglesBetweenRunAndWalkScale) {
  ControllerInputManager& p = Player();
  input.SetAxis("Vertical", 1);
  // Run mode is on from the start, so the first frame already moves at 5; one press drops the
  // scale to 0.6.
  RunFrames(1);
  EXPECT_NEAR(p.LastMove().z, 5, 1e-5f);
  input.PressButton("Run");
  RunFrames(1);
  EXPECT_NEAR(p.LastMove().z, 0.6f, 1e-5f);
  // Three frames, an odd number: toggling on each held frame would go true, false, true and fail
  // the check, while two would cancel out unnoticed.
  RunFrames(3);  // held: no further toggles
  EXPECT_FALSE(p.RunMode());
  input.ReleaseButton("Run");
  input.PressButton("Run");
  RunFrames(1);
  EXPECT_TRUE(p.RunMode());
}

TEST_F(ControllerInputTest, JumpOnTheGroundTakesOffAndInTheAirIsConsumed) {
  ControllerInputManager& p = Player();
  // The keeper needs a few frames to settle, since the jump has to start from the ground.
  RunFrames(5);
  input.PressButton("Jump");
  RunFrames(1);
  EXPECT_FALSE(p.Character()->IsGrounded());
  // Speed just after take-off, kept as the reference. Gravity lowers it over the next frames, and
  // a second take-off would bring it back up.
  float vy = p.Character()->Body()->Velocity().y;
  input.ReleaseButton("Jump");
  RunFrames(5);
  input.PressButton("Jump");  // airborne: no second take-off
  RunFrames(1);
  EXPECT_LT(p.Character()->Body()->Velocity().y, vy);
  input.ReleaseButton("Jump");
}

TEST_F(ControllerInputTest, NoControlDrivesAZeroMove) {
  ControllerInputManager& p = Player();
  // Switched off before the first frame, so neither the axis nor the jump press below ever reaches
  // the character.
  p.CanControl = false;
  input.SetAxis("Vertical", 1);
  input.PressButton("Jump");
  RunFrames(3);
  EXPECT_FLOAT_EQ(p.Character()->ForwardAmount(), 0);
  EXPECT_TRUE(p.Character()->IsGrounded());
}

TEST_F(ControllerInputTest, TickIsRegisteredOnceAndRemovedWhenDisabled) {
  ControllerInputManager& p = Player();
  RunFrames(1);
  // Built from the same object and method as the registered callback, so Count can find it by
  // equality. The last check expects 1 and not 2, which shows that disabling took the old entry
  // out.
  engine::Callback<void()> tick(&p, &ControllerInputManager::TickUpdate);
  EXPECT_EQ(gameManager.m_TickUpdate.Count(tick), 1);
  p.SetEnabled(false);
  EXPECT_EQ(gameManager.m_TickUpdate.Count(tick), 0);
  p.SetEnabled(true);
  EXPECT_EQ(gameManager.m_TickUpdate.Count(tick), 1);
}

}  // namespace
