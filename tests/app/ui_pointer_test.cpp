// Presses on the UI: a button clicks on release over itself, not when the
// pointer slides off or a panel lies on top; a slider follows the pointer.
#include "app/runner/ui_pointer.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "support/world_fixture.h"

namespace app {
namespace {

using engine::Vector2;

// Drives UiPointer directly with Down, Move and Up on a canvas holding one centred button, and
// counts the clicks its listener receives. Press runs a whole gesture and returns whether the UI
// took the press, which is a separate question from whether anything was clicked. The slider test
// makes the calls itself to read the value between moves.
class UiPointerTest : public testing_support::WorldTest {
 protected:
  // A 1920x1080 screen shows the canvas at its reference size: one unit a pixel.
  static constexpr Vector2 kScreen{1920, 1080};
  static constexpr Vector2 kCentre{960, 540};

  UiPointerTest() {
    canvas = &Create("HUD");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UiRect>()->Stretch();
    auto& go = Widget("BuyButton", {0, 0}, {200, 100});
    button = go.AddComponent<engine::Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }

  // Positions are offsets from the screen's centre with y upwards, so {0, -300} lands at pixel
  // (960, 240). The canvas must exist first, as it becomes the parent.
  engine::GameObject& Widget(const std::string& name, Vector2 position, Vector2 size) {
    auto& go = Create(name, &canvas->transform());
    go.AddComponent<engine::UiRect>()->Place({0.5f, 0.5f}, position, size);
    go.AddComponent<engine::Image>();
    return go;
  }

  bool Press(Vector2 down, Vector2 up) {
    // The frame lets widgets added since the last one take their place before the press looks for
    // them.
    RunFrames(1);
    bool taken = ui.Down(world, kScreen, down);
    ui.Move(up);
    ui.Up(world, kScreen, up);
    return taken;
  }

  engine::GameObject* canvas = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
  UiPointer ui;
};

TEST_F(UiPointerTest, AReleaseOverTheButtonClicksIt) {
  EXPECT_TRUE(Press(kCentre, kCentre + Vector2(50, 20)));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui.Active());
}

TEST_F(UiPointerTest, SlidingOffBeforeTheReleaseDoesNotClick) {
  // The button reaches 100 pixels either side of the centre, so 300 is well off it; the press is
  // still taken, only the click is lost.
  EXPECT_TRUE(Press(kCentre, kCentre + Vector2(300, 0)));
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, APressBesideTheUiIsLeftToTheScene) {
  EXPECT_FALSE(Press({100, 100}, {100, 100}));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ui.Active());
}

TEST_F(UiPointerTest, APanelOnTopSwallowsThePress) {
  // Added after the button under the same canvas, the panel lies on top, and at 400 by 300 it
  // hides the button's 200 by 100 completely.
  Widget("Panel", {0, 0}, {400, 300});
  EXPECT_TRUE(Press(kCentre, kCentre));
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, ALockedButtonDoesNotClick) {
  button->interactable = false;
  // A locked button still takes the press, so it does not fall through to the scene.
  EXPECT_TRUE(Press(kCentre, kCentre));
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, ASliderFollowsThePointerAcrossItsBar) {
  auto& go = Widget("Volume", {0, -300}, {400, 40});
  auto* slider = go.AddComponent<engine::Slider>();
  RunFrames(1);
  // The bar is 400 wide around x 960 and so starts at 760; 100 pixels in is 100 / 400 = 0.25.
  ASSERT_TRUE(ui.Down(world, kScreen, {760 + 100, 240}));
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
  ui.Move({760 + 300, 250});
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
  // Past the bar's right end at 1160 the slider still follows the held pointer, but its value
  // stops at 1.
  ui.Move({2000, 250});
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  ui.Up(world, kScreen, {2000, 250});
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace app
