// Axes and buttons as the game reads them during frames: smoothed axes move at
// their sensitivity and gravity, buttons are "down" only on their frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "support/world_fixture.h"

namespace {

using engine::Input;
using engine::InputSystem;

// Samples what a component sees in Update.
struct Probe : engine::Component {
  // Each field holds what the last Update read, so a test has to tick the world before it checks
  // them.
  float axis = 0, raw = 0, mouse = 0;
  bool jumpDown = false, jumpHeld = false, jumpUp = false, keyDown = false;
  void Update() override {
    axis = Input::GetAxis("Horizontal");
    raw = Input::GetAxisRaw("Horizontal");
    mouse = Input::GetAxis("Mouse X");
    jumpDown = Input::GetButtonDown("Jump");
    jumpHeld = Input::GetButton("Jump");
    jumpUp = Input::GetButtonUp("Jump");
    keyDown = Input::GetKeyDown(engine::Key::Space);
  }
};

class InputTest : public testing_support::WorldTest {
 protected:
  // Both members come from the base fixture's world, which is built before them; the probe is
  // already in place when a test body starts.
  InputSystem& input = world.System<InputSystem>();
  Probe& probe = *Create("Probe").AddComponent<Probe>();
  static constexpr float kDt = 0.1f;
};

// The raw axis jumps to the fed value at once, while the smoothed one moves by 3 per second: one
// step of 0.1 s gives 0.3.
TEST_F(InputTest, SmoothedAxisRisesAtSensitivityAndFallsAtGravity) {
  input.SetAxis("Horizontal", 1);
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(probe.raw, 1);
  EXPECT_NEAR(probe.axis, 0.3f, 1e-5f);
  // Five more steps would add up to 1.8 without a stop, so this also shows that the smoothed value
  // ends at the fed value.
  RunFrames(5, kDt);
  EXPECT_NEAR(probe.axis, 1, 1e-5f);
  input.SetAxis("Horizontal", 0);
  world.Tick(kDt);
  // Falling back uses the same rate here: 1 - 0.3 = 0.7 after one step.
  EXPECT_NEAR(probe.axis, 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(probe.raw, 0);
}

// Four steps bring the axis to 1. Merely moving back from there would read 0.7 after the next
// step; dropping to zero first and then moving gives -0.3.
TEST_F(InputTest, ReversalSnapsThroughZero) {
  input.SetAxis("Horizontal", 1);
  RunFrames(4, kDt);
  input.SetAxis("Horizontal", -1);
  world.Tick(kDt);
  EXPECT_NEAR(probe.axis, -0.3f, 1e-5f);
}

// These checks read the input system directly, without a tick, because a fed raw value can be read
// at once.
TEST_F(InputTest, RawAxisIsClampedAndNonFiniteRefused) {
  engine::LogCapture log;
  input.SetAxis("Horizontal", 0.5f);
  // A refused value leaves the earlier one in place, so the axis keeps 0.5 instead of going to
  // zero.
  input.SetAxis("Horizontal", NAN);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0.5f);
  EXPECT_TRUE(log.Contains("axis 'Horizontal' was fed a value that is not finite"));
  // One bad coordinate is enough to drop the whole press or touch. Each of the two calls logs its
  // own message, which makes the count of 2 below.
  input.PointerDown({INFINITY, 0});
  input.BeginTouch(1, {NAN, 3});
  EXPECT_EQ(input.TouchCount(), 0);
  world.Tick(kDt);
  EXPECT_FALSE(input.Pointer().Held());
  EXPECT_EQ(log.Count("position that is not finite was dropped"), 2);
  input.SetAxis("Horizontal", 4);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 1);
}

// Movement fed within one frame adds up, 2 + 3 = 5, where a second feed to an ordinary axis
// replaces the first. With nothing fed the next frame reads zero, so the movement is not counted
// twice.
TEST_F(InputTest, MouseAxisHoldsOneFrameOfMovement) {
  input.SetAxis("Mouse X", 2);
  input.SetAxis("Mouse X", 3);
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(probe.mouse, 5);
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(probe.mouse, 0);
}

// The smoothed and the raw read share a single error for the same name, so reading an unknown axis
// every frame does not flood the log.
TEST_F(InputTest, UnknownAxisReadsZeroWithOneError) {
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), 0);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Throttle"), 0);
  EXPECT_EQ(log.Count("axis 'Throttle' is not set up"), 1);
}

// The press shows as down for one Update, while held lasts until the release. The up flag follows
// the same one-frame rule.
TEST_F(InputTest, ButtonIsDownOnlyOnItsFrame) {
  input.PressButton("Jump");
  world.Tick(kDt);
  EXPECT_TRUE(probe.jumpDown);
  EXPECT_TRUE(probe.jumpHeld);
  world.Tick(kDt);
  EXPECT_FALSE(probe.jumpDown);
  EXPECT_TRUE(probe.jumpHeld);
  input.PressButton("Jump");  // still held: no second press
  world.Tick(kDt);
  EXPECT_FALSE(probe.jumpDown);
  input.ReleaseButton("Jump");
  world.Tick(kDt);
  EXPECT_TRUE(probe.jumpUp);
  EXPECT_FALSE(probe.jumpHeld);
  world.Tick(kDt);
  EXPECT_FALSE(probe.jumpUp);
}

// Down and up are both kept until the next Update even though the button is no longer held by
// then. The key is never let go, so only its down flag ends after the first frame.
TEST_F(InputTest, TapBetweenFramesIsStillSeen) {
  input.PressButton("Jump");
  input.ReleaseButton("Jump");
  input.SetKey(engine::Key::Space, true);
  world.Tick(kDt);
  EXPECT_TRUE(probe.jumpDown);
  EXPECT_TRUE(probe.jumpUp);
  EXPECT_TRUE(probe.keyDown);
  world.Tick(kDt);
  EXPECT_FALSE(probe.keyDown);
  EXPECT_TRUE(input.GetKey(engine::Key::Space));
}

// Everything is checked straight after the call with no tick between. The button counts as
// properly released, with its up flag set, so code that waits for the release still gets it.
TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
  input.PressButton("Run");
  input.SetKey(engine::Key::W, true);
  input.SetAxis("Vertical", 1);
  world.Tick(kDt);
  input.ReleaseAll();
  EXPECT_FALSE(input.GetButton("Run"));
  EXPECT_TRUE(input.GetButtonUp("Run"));
  EXPECT_FALSE(input.GetKey(engine::Key::W));
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0);
}

}  // namespace

namespace {

// Only keys are fed here: D stands for Horizontal +1 and Space for Jump. The left arrow adds -1 to
// the same axis, which gives 0 while both are held.
TEST_F(InputTest, KeyboardDrivesAxesAndButtons) {
  input.SetKey(engine::Key::D, true);
  input.SetKey(engine::Key::Space, true);
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(probe.raw, 1);
  EXPECT_TRUE(probe.jumpDown);
  input.SetKey(engine::Key::LeftArrow, true);  // both ways cancel out
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(probe.raw, 0);
  input.SetKey(engine::Key::D, false);
  input.SetKey(engine::Key::LeftArrow, false);
  input.SetKey(engine::Key::Space, false);
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(probe.raw, 0);
  EXPECT_TRUE(probe.jumpUp);
}

// A value fed once stays over several frames without being fed again. A held key takes over with
// its full -1, and letting go leaves 0, not the earlier -0.4.
TEST_F(InputTest, JoystickValueStaysWhileNoKeyIsHeld) {
  input.SetAxis("Horizontal", -0.4f);
  RunFrames(3, kDt);
  EXPECT_FLOAT_EQ(probe.raw, -0.4f);
  input.SetKey(engine::Key::A, true);
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(probe.raw, -1);
  input.SetKey(engine::Key::A, false);
  world.Tick(kDt);
  EXPECT_FLOAT_EQ(probe.raw, 0) << "letting go of the key rests the axis";
}

}  // namespace
