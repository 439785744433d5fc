// Window input: SDL's events (top-left pixel coordinates, normalised finger
// positions) reach the world the way a player means them: keys drive the
// bound axes, a click lands on the UI button drawn there, a right drag turns
// the camera, a finger on the left half steers.
#include "app/window/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/runner/touch_controls.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/world_fixture.h"

namespace app {
namespace {

using engine::Vector2;

class SdlInputTest : public testing_support::WorldTest {
 protected:
  static constexpr Vector2 kScreen{1280, 720};

  engine::InputSystem& input() { return world.System<engine::InputSystem>(); }

  void Send(const SDL_Event& e) { sdl.Handle(e, world, kScreen); }
  void Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    Send(e);
  }
  void Mouse(Uint8 button, int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Send(e);
  }
  void Motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    Send(e);
  }
  void Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Send(e);
  }

  SdlInput sdl;
};

TEST_F(SdlInputTest, WAndShiftReachTheMoveAxisAndRun) {
  Key(SDL_SCANCODE_W, true);
  Key(SDL_SCANCODE_RSHIFT, true);
  RunFrames(1);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 1.0f);
  EXPECT_TRUE(input().GetKey(engine::Key::W));
  EXPECT_TRUE(input().GetButton("Run"));
  Key(SDL_SCANCODE_W, false);
  RunFrames(1);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(SdlInputTest, AClickLandsOnTheButtonDrawnUnderIt) {
  auto& canvas = Create("HUD");
  canvas.AddComponent<engine::Canvas>()->referenceResolution = kScreen;
  canvas.AddComponent<engine::UiRect>()->Stretch();
  auto& go = Create("Buy", &canvas.transform());
  // 100 px from the bottom left corner: SDL sees it near the bottom of the window.
  go.AddComponent<engine::UiRect>()->Place({0, 0}, {150, 100}, {100, 60});
  go.AddComponent<engine::Image>();
  int clicks = 0;
  go.AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  RunFrames(1);
  Mouse(SDL_BUTTON_LEFT, 150, 100, true);  // top-left y 100 is the top of the window
  Mouse(SDL_BUTTON_LEFT, 150, 100, false);
  EXPECT_EQ(clicks, 0);
  Mouse(SDL_BUTTON_LEFT, 150, 720 - 100, true);
  Mouse(SDL_BUTTON_LEFT, 160, 720 - 110, false);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, ARightDragTurnsTheCameraForThatFrame) {
  Mouse(SDL_BUTTON_RIGHT, 600, 300, true);
  Motion(620, 290, 20, -10);
  sdl.Flush(world);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse X"), 20 * SdlInput::kMouseScale);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse Y"), 10 * SdlInput::kMouseScale);
  Mouse(SDL_BUTTON_RIGHT, 620, 290, false);
  Motion(700, 290, 80, 0);
  RunFrames(1);
  sdl.Flush(world);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse X"), 0.0f);
}

TEST_F(SdlInputTest, AFingerOnTheLeftHalfSteersUpTheScreen) {
  Finger(SDL_FINGERDOWN, 0.2f, 0.6f);
  float r = TouchControls::JoystickRadius(kScreen);
  Finger(SDL_FINGERMOTION, 0.2f, 0.6f - r / 720.0f);  // up by one radius
  sdl.Flush(world);
  EXPECT_NEAR(input().GetAxisRaw("Vertical"), 1.0f, 1e-4f);
  EXPECT_NEAR(input().GetAxisRaw("Horizontal"), 0.0f, 1e-4f);
  Finger(SDL_FINGERUP, 0.2f, 0.5f);
  sdl.Flush(world);
  EXPECT_FLOAT_EQ(input().GetAxisRaw("Vertical"), 0.0f);
}

}  // namespace
}  // namespace app
