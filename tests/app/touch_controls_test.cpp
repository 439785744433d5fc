// The touch controls: a finger on the left half is the joystick, on the right
// half it turns the camera, the on-screen buttons press "Jump" and "Run", and
// a finger on a UI button clicks it instead of steering.
#include "app/runner/touch_controls.h"

#include <gtest/gtest.h>

#include "app/runner/pointer_hit_test.h"
#include "app/runner/ui_pointer.h"
#include "engine/camera/camera.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/world_fixture.h"

namespace app {
namespace {

using engine::Vector2;

// Feeds made-up fingers to TouchControls and reads the outcome from the world's InputSystem, from
// UiPointer or from click counters. A finger is known by its id from Down through Move to Up, in
// pixels whose y grows up the screen. Stick and drag values are read after Flush has handed them
// to the input system, while Jump and Run are read straight after the touch. Tests with widgets or
// colliders run a frame before the first touch.
class Pressable : public engine::Component, public engine::IPointerHandler {
 public:
  void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

class TouchControlsTest : public testing_support::WorldTest {
 protected:
  static constexpr Vector2 kScreen{1280, 720};

  engine::InputSystem& input() { return world.System<engine::InputSystem>(); }
  void Flush() { touch.Flush(input()); }

  // A camera looking down +Z at a wall of ground filling the view; returns
  // a crate in front of the wall's left part, which takes presses.
  Pressable& BuildYardWithCrate() {
    InstallPointerHitTest(input());
    auto& camera = Create("Main Camera");
    camera.SetTag("MainCamera");
    // The camera gets the same pixel size as the touches use, so a point from WorldToScreenPoint
    // can serve directly as a finger position.
    camera.AddComponent<engine::Camera>()->SetPixelSize(kScreen);
    auto& ground = Create("Ground");
    ground.transform().SetPosition({0, 0, 20});
    ground.AddComponent<engine::BoxCollider>()->SetSize({200, 200, 1});
    auto& crate = Create("Crate");
    crate.transform().SetPosition({-3, 0, 10});
    // Two units deep around z 10, the crate has its front face at z 9, well before the wall at z
    // 20; the tap test aims at that face.
    crate.AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    auto* pressable = crate.AddComponent<Pressable>();
    RunFrames(1);
    return *pressable;
  }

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
  // The finger is now three radii above where it landed, yet the axis reads 1, not 3: tilt is
  // capped at the rim.
  touch.Move(world, 1, {300, 300 + 3 * r}, ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 1.0f);
  EXPECT_EQ(input().TouchCount(), 1);
  // Lifting the finger recentres the stick, which the axis shows after the next Flush.
  touch.Up(world, kScreen, 1, {300, 300 + 3 * r}, ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(TouchControlsTest, TheRightHalfDragsTheCameraForOneFrame) {
  touch.Down(world, kScreen, 2, {900, 300}, ui);
  // From (900, 300) to (940, 290) is 40 right and 10 down, so Mouse Y comes out negative.
  touch.Move(world, 2, {940, 290}, ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse X"), 40 * TouchControls::kDragScale);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse Y"), -10 * TouchControls::kDragScale);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Horizontal"), 0.0f);
  // The finger is still down but has not moved again: a drag counts for one frame, where a held
  // stick would keep its tilt.
  RunFrames(1);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse X"), 0.0f);
}

TEST_F(TouchControlsTest, TheOnScreenButtonsHoldJumpAndRunWhileTouched) {
  touch.Down(world, kScreen, 1, TouchControls::JumpSpot(kScreen).centre, ui);
  touch.Down(world, kScreen, 2, TouchControls::RunSpot(kScreen).centre, ui);
  EXPECT_TRUE(input().GetButton("Jump"));
  EXPECT_TRUE(input().GetButton("Run"));
  // Ids tell the fingers apart, so lifting finger 1 lets go of Jump and leaves Run held by finger
  // 2.
  touch.Up(world, kScreen, 1, TouchControls::JumpSpot(kScreen).centre, ui);
  EXPECT_FALSE(input().GetButton("Jump"));
  EXPECT_TRUE(input().GetButton("Run"));
  EXPECT_TRUE(touch.Visible());
}

TEST_F(TouchControlsTest, APanelOverTheJumpButtonTakesTheFingerInstead) {
  auto& canvas = Create("HUD");
  canvas.AddComponent<engine::Canvas>()->referenceResolution = kScreen;
  canvas.AddComponent<engine::UiRect>()->Stretch();
  auto& panel = Create("Modal", &canvas.transform());
  // Stretched over a stretched canvas, the panel covers the whole screen and with it the Jump
  // spot, so the UI must get the finger before the on-screen buttons do.
  panel.AddComponent<engine::UiRect>()->Stretch();
  panel.AddComponent<engine::Image>();
  RunFrames(1);
  touch.Down(world, kScreen, 1, TouchControls::JumpSpot(kScreen).centre, ui);
  EXPECT_FALSE(input().GetButton("Jump"));
  EXPECT_TRUE(ui.Active());
}

TEST_F(TouchControlsTest, AFingerOnAUiButtonClicksItAndDoesNotSteer) {
  auto& canvas = Create("HUD");
  canvas.AddComponent<engine::Canvas>()->referenceResolution = kScreen;
  canvas.AddComponent<engine::UiRect>()->Stretch();
  auto& go = Create("Shop", &canvas.transform());
  // Anchored at the bottom left, the button covers 100 to 300 on both axes, so the finger at x 200
  // and then 250 stays on it. That is also the left half, where the same slide would otherwise
  // tilt the stick.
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

TEST_F(TouchControlsTest, AFingerOnTheGroundSteersButAFingerOnACrateTapsIt) {
  Pressable& crate = BuildYardWithCrate();
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  engine::Vector3 onCrate = camera->WorldToScreenPoint({-3, 0, 9});
  // The crate has to appear in the left half: on the right no finger steers, and the zero Vertical
  // below would prove nothing.
  ASSERT_LT(onCrate.x, kScreen.x / 2);
  Vector2 crateSpot{onCrate.x, onCrate.y}, groundSpot{100, 600};

  touch.Down(world, kScreen, 1, groundSpot, ui);
  touch.Move(world, 1, groundSpot + Vector2(0, 40), ui);
  Flush();
  EXPECT_GT(input().GetAxisRaw("Vertical"), 0.0f);
  touch.Up(world, kScreen, 1, groundSpot, ui);
  Flush();

  touch.Down(world, kScreen, 2, crateSpot, ui);
  // A slip of five pixels must neither steer nor spoil the tap.
  touch.Move(world, 2, crateSpot + Vector2(0, 5), ui);
  Flush();
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 0.0f);
  // A frame between press and release puts them in different frames, as with a real tap; the
  // frames after the release let the click arrive before it is counted.
  RunFrames(1);
  touch.Up(world, kScreen, 2, crateSpot + Vector2(0, 5), ui);
  RunFrames(2);
  EXPECT_EQ(crate.clicks, 1);
}

}  // namespace
}  // namespace app
