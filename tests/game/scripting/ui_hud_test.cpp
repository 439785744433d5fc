// The HUD fades out within a second while the player is not in control and
// back in afterwards; focus also locks the controls and takes the player's
// control away. HUDFADE moves the indicators by one frame's worth only.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/widget_group.h"
#include "game/session/game_manager.h"
#include "game/player/controller_input_manager.h"
#include "game/scripting/ui_manager.h"
#include "support/world_fixture.h"

namespace {

using game::UIManager;

class UiHudTest : public testing_support::WorldTest {
 protected:
  // The inner block closes the build scope before the frame runs, so the HUD wakes with its groups
  // and button set and is initialised within that first frame.
  void SetUp() override {
    {
      engine::World::BuildScope scope(world);
      auto* gm = Create("GameManager").AddComponent<game::GameManager>();
      auto& player = Create("Player");
      gm->Player = player.AddComponent<engine::Animator>();
      // Nothing here hands the input manager to the HUD. It sits on the same object as the
      // animator in gm->Player, and the focus test relies on the HUD reaching it.
      input = player.AddComponent<game::ControllerInputManager>();
      ui = Create("HUD").AddComponent<UIManager>();
      controls = Create("Controls").AddComponent<engine::WidgetGroup>();
      indicators = Create("Indicators").AddComponent<engine::WidgetGroup>();
      hud = Create("Hud").AddComponent<engine::WidgetGroup>();
      ui->ControlsGroup = controls;
      ui->HUDIndicatorGroup = indicators;
      ui->HUDGroup = hud;
      ui->ActionButton = Create("Action").AddComponent<engine::Button>();
    }
    RunFrames(1);
  }

  game::ControllerInputManager* input = nullptr;
  UIManager* ui = nullptr;
  engine::WidgetGroup* controls = nullptr;
  engine::WidgetGroup* indicators = nullptr;
  engine::WidgetGroup* hud = nullptr;
};

TEST_F(UiHudTest, InitHidesTheActionButtonAndFadesTheControlsIn) {
  EXPECT_FALSE(ui->ActionButton->gameObject().ActiveSelf());
  // SetUp has run a single frame, so the fade has barely left 0. A second later it has to stand at
  // exactly 1.
  EXPECT_LT(controls->alpha, 0.1f);
  RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(controls->alpha, 1.0f);
}

TEST_F(UiHudTest, FocusFadesTheHudOutWithinASecondAndBack) {
  // Lets the fade-in finish first, so the fade-out below starts from 1 and its half-way value can
  // be predicted.
  RunSeconds(1.0f);
  ui->Focus(true);
  EXPECT_FALSE(input->CanControl);
  EXPECT_FALSE(controls->interactable);
  EXPECT_FALSE(hud->interactable);
  RunSeconds(0.5f);
  // The fade covers 1 per second, so half a second leaves about 0.5. Two steps of tolerance allow
  // for which frame the fade begins and ends on.
  EXPECT_NEAR(indicators->alpha, 0.5f, 2 * kStep);
  // Makes 1.05 seconds in total, slightly more than the fade needs. The exact 0 below therefore
  // also shows that alpha stops there and does not run below it.
  RunSeconds(0.55f);
  for (auto* group : {controls, indicators, hud}) EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  ui->Focus(false);
  EXPECT_TRUE(input->CanControl);
  EXPECT_TRUE(controls->interactable);
  RunSeconds(1.05f);
  for (auto* group : {controls, indicators, hud}) EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(UiHudTest, HudFadeCalledOnceMovesOneFrame) {
  ui->SetEnabled(false);  // only the call under test moves the indicators
  indicators->alpha = 1;
  ui->HUDFADE(0.5f);
  // The step equals kStep, the length of the frame SetUp ran, although the argument is 0.5: the
  // argument does not scale the step. A caller has to repeat the call every frame to complete a
  // fade.
  EXPECT_NEAR(indicators->alpha, 1.0f - kStep, 1e-5f);
}

TEST_F(UiHudTest, DriveModeSwapsTheControls) {
  auto& walk = Create("Joystick");
  auto& drive = Create("Pedals");
  // Each mode has its own list of objects. Turning drive mode on hides the first list and shows
  // the second, and turning it off swaps them back.
  ui->PlayerControls.push_back(&walk);
  ui->CarControls.push_back(&drive);
  ui->ChangeToDriveMode(true);
  EXPECT_FALSE(walk.ActiveSelf());
  EXPECT_TRUE(drive.ActiveSelf());
  ui->ChangeToDriveMode(false);
  EXPECT_TRUE(walk.ActiveSelf());
  EXPECT_FALSE(drive.ActiveSelf());
}

TEST_F(UiHudTest, DisabledHudLeavesTheFrameList) {
  auto* gm = game::GameManager::Instance();
  // The count is compared with the one before, not with zero, because other components in this
  // world may hold entries of their own. The HUD accounts for exactly one.
  const auto entries = gm->m_TickUpdate.Size();
  ui->SetEnabled(false);
  EXPECT_EQ(gm->m_TickUpdate.Size(), entries - 1);
}

}  // namespace
