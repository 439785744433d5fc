// The interactive HUD finds its marker 2 s (real time) after it starts and
// then every 0.5 s, with one search per HUD, and its button points the path
// at the target; the unlock and button binders refuse bad scene data.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/markers/marker_layer.h"
#include "engine/markers/world_marker.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/text.h"
#include "game/zoo/button_binders.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/interactive_hud.h"
#include "support/game_fixture.h"

namespace {

// Covers two ways in which components get wired to UI buttons. The HUD tests build a camera and a
// marked target, leave out the marker layer until a test calls AddLayer, and run the clock to see
// when the search finds the button. The binder tests need none of that setup and call AssignEvents
// by hand, looking at the listeners, logged errors and payments that follow. Where a build scope
// is used, components are put together inside it, and scene data is checked when it closes.
class InteractiveHudTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    auto& cam = Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>()->SetPixelSize({1280, 720});
    {
      engine::World::BuildScope scope(world);
      auto& target = Create("LionEnclosure");
      target.transform().SetPosition({0, 0, 20});
      target.AddComponent<engine::WorldMarker>();
      hud = target.AddComponent<game::InteractiveHUD>();
    }
  }
  // Called by the tests rather than by SetUp, so each can choose when the target's marker gets its
  // on-screen element.
  void AddLayer() {
    auto& canvas = Create("Markers");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::UiRect>()->Stretch();
    auto& layer = Create("Layer", &canvas.transform());
    layer.AddComponent<engine::UiRect>()->Stretch();
    layer.AddComponent<engine::MarkerLayer>();
  }
  game::InteractiveHUD* hud = nullptr;
};

TEST_F(InteractiveHudTest, LooksFirstAtTwoSecondsThenEveryHalfSecond) {
  EXPECT_EQ(hud->RunningRoutineCount(), 1u) << "enable and start share one search";
  RunFrames(2);
  EXPECT_EQ(hud->RunningRoutineCount(), 1u);
  RunSeconds(2.6f);  // the looks at 2.0 and 2.5 s found nothing
  AddLayer();
  RunFrames(1);
  ASSERT_NE(hud->HUD_Element->OnScreenElement(), nullptr);
  EXPECT_FALSE(hud->HUDButtton) << "found only at the next look, 3.0 s";
  // Carries the clock from about 2.6 s past the look at 3.0 s.
  RunSeconds(0.35f);
  ASSERT_TRUE(hud->HUDButtton);
  EXPECT_EQ(hud->HUDButtton->onClick.ListenerCount(), 1u);
  EXPECT_EQ(hud->RunningRoutineCount(), 0u);
}

TEST_F(InteractiveHudTest, TheSearchCountsRealTimeNotGameTime) {
  AddLayer();
  // Stops game time while real time goes on, so a search that waited in game time would not find
  // the button.
  engine::Time::SetTimeScale(0);
  RunSeconds(2.1f);
  // The scale is set through a static call and not on this test's world, so it is put back before
  // the test ends.
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(hud->HUDButtton);
}

class ButtonBindersTest : public testing_support::GameTest {};

TEST_F(ButtonBindersTest, AMissingButtonIsALoggedError) {
  auto* binder = Create("Binder").AddComponent<game::AssignButtonEventNew>();
  auto* unlock = Create("Unlock").AddComponent<game::AssignUnlockPanelEvents>();
  engine::LogCapture log;
  EXPECT_NO_THROW(binder->AssignEvents());
  EXPECT_NO_THROW(unlock->AssignEvents());
  // One message from each of the two binders, both without a button.
  EXPECT_EQ(log.Count("Button missing Assign button events new"), 2);
}

TEST_F(ButtonBindersTest, ANegativeUnlockAmountIsRefusedWhenTheSceneIsBuilt) {
  engine::Scene scene(world, "Gameplay", 1);
  engine::LogCapture log;
  game::AssignUnlockPanelEvents* unlock = nullptr;
  {
    // The inner block closes the scope, so the data check has run by the time the error count is
    // read.
    engine::World::BuildScope scope(world, &scene);
    unlock = scene.CreateGameObject("GateUnlock").AddComponent<game::AssignUnlockPanelEvents>();
    unlock->unlockAmount = -500;
    unlock->UnlockButton = scene.CreateGameObject("UnlockButton").AddComponent<engine::Button>();
  }
  EXPECT_EQ(scene.DataErrorCount(), 1);
  EXPECT_TRUE(log.Contains("scene 'Gameplay': AssignUnlockPanelEvents 'GateUnlock': unlockAmount -500 is negative"));
  unlock->AssignEvents();
  EXPECT_EQ(unlock->UnlockButton->onClick.ListenerCount(), 0u) << "no binding that pays the player";
  // The scene lives on this test's stack: its objects go with it.
  world.DestroyImmediate(unlock->UnlockButton->gameObject());
  // Goes second because the line above reaches the button through it.
  world.DestroyImmediate(unlock->gameObject());
}

}  // namespace

namespace {

TEST_F(ButtonBindersTest, TheSecondItemReplacesTheFirstsUnlockActionAndCost) {
  auto* zoo = Create("Zoo").AddComponent<game::GameProgressManager>();
  zoo->Cost_Text = Create("Cost").AddComponent<engine::Text>();
  auto* button = Create("UnlockButton").AddComponent<engine::Button>();
  std::vector<std::string> unlocked;
  auto binder = [&](const char* name, int price) {
    auto* b = Create(name).AddComponent<game::AssignUnlockPanelEvents>();
    b->UnlockButton = button;
    b->unlockAmount = price;
    b->OnUnlock.AddListener([&unlocked, name] { unlocked.push_back(name); });
    return b;
  };
  auto* feeding = binder("FeedingLock", 100);
  auto* control = binder("ControlLock", 250);
  // Both binders share one button; binding control last removes the feeding action, so the click
  // charges 250 of the 1000 and unlocks one item.
  feeding->AssignEvents();
  control->AssignEvents();
  EXPECT_EQ(zoo->Cost_Text->text, "COST : 250");
  prefs.SetInt("Duzivari", 1000);
  ASSERT_TRUE(button->Click());
  EXPECT_EQ(unlocked, std::vector<std::string>{"ControlLock"});
  EXPECT_EQ(prefs.GetInt("Duzivari"), 750);
}

}  // namespace
