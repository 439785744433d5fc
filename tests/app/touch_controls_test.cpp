// The touch controls: a finger on the left half is the joystick, on the right
// half it turns the camera, the on-screen buttons press "Jump" and "Run", and
// a finger on a UI button clicks it instead of steering.
#include "app/runner/touch_controls.h"

#include <gtest/gtest.h>

#include "app/runner/ui_pointer.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/world_fixture.h"

namespace app {
namespace {

using engine::Vector2;

class TouchControlsTest : public testing_support::WorldTest {
 protected:
  static constexpr Vector2 kScreen{1280, 720};

  engine::InputSystem& input() { return world.System<engine::InputSystem>(); }
  void Flush() { touch.Flush(input()); }

  TouchControls touch;
  UiPointer ui;
};

TEST_F(TouchControlsTest, TheLeftHalfIsAJoystickThatFullTiltsAtItsRim) {
  float r = TouchControls::JoystickRadius(kScreen);
  touch.Down(world, kScreen, 1, {300, 300}, ui);
  touch.Move(world, 1, {300 + r / 2, 300}, ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 0.0f);
  touch.Move(world, 1, {300, 300 + 3 * r}, ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 1.0f);
  EXPECT_EQ(input().TouchCount(), 1);
  touch.Up(world, kScreen, 1, {300, 300 + 3 * r}, ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(TouchControlsTest, TheRightHalfDragsTheCameraForOneFrame) {
  touch.Down(world, kScreen, 2, {900, 300}, ui);
  touch.Move(world, 2, {940, 290}, ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse X"), 40 * TouchControls::kDragScale);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse Y"), -10 * TouchControls::kDragScale);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Horizontal"), 0.0f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse X"), 0.0f);
}

TEST_F(TouchControlsTest, TheOnScreenButtonsHoldJumpAndRunWhileTouched) {
  touch.Down(world, kScreen, 1, TouchControls::JumpSpot(kScreen).centre, ui);
  touch.Down(world, kScreen, 2, TouchControls::RunSpot(kScreen).centre, ui);
  EXPECT_TRUE(input().GetButton("Jump"));
  EXPECT_TRUE(input().GetButton("Run"));
  touch.Up(world, kScreen, 1, TouchControls::JumpSpot(kScreen).centre, ui);
  EXPECT_FALSE(input().GetButton("Jump"));
  EXPECT_TRUE(input().GetButton("Run"));
  EXPECT_TRUE(touch.Visible());
}

TEST_F(TouchControlsTest, AFingerOnAUiButtonClicksItAndDoesNotSteer) {
  auto& canvas = Create("HUD");
  canvas.AddComponent<engine::Canvas>()->referenceResolution = kScreen;
  canvas.AddComponent<engine::UiRect>()->Stretch();
  auto& go = Create("Shop", &canvas.transform());
  go.AddComponent<engine::UiRect>()->Place({0, 0}, {200, 200}, {200, 200});
  go.AddComponent<engine::Image>();
  int clicks = 0;
  go.AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  RunFrames(1);
  touch.Down(world, kScreen, 1, {200, 200}, ui);
  touch.Move(world, 1, {250, 200}, ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Horizontal"), 0.0f);
  touch.Up(world, kScreen, 1, {250, 200}, ui);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace app
