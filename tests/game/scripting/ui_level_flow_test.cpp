// The HUD's level flow with five levels: Next and SkipLevel move the stored
// activity on (or pick a random one from the last level) and load "Gameplay"
// behind the loading screen; a finished mission shows its reward.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_group.h"
#include "game/session/game_manager.h"
#include "game/scripting/activity_manager.h"
#include "game/scripting/ui_manager.h"
#include "support/world_fixture.h"

namespace {

using game::UIManager;

class UiLevelFlowTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // The store lives in memory, so each test begins with only the values written here and by
    // SetLevels.
    prefs = &engine::PreferenceStore::OpenInMemory();
    // Written before any component is created, so whatever reads the level count on waking finds
    // 5. Activities then run from 0 to 4.
    prefs->SetInt("TotalLevels", 5);
    // The scene builds nothing. It only counts its loads, which is how the tests know that the
    // loading went through.
    world.Scenes().Register("Gameplay", [this](engine::Scene&) { ++gameplayLoads; });
    Create("Activities").AddComponent<game::ActivityManager>();
    ui = Create("HUD").AddComponent<UIManager>();
    // This world has no GameManager whose init list could initialise the HUD, so the HUD must not
    // wait for one.
    ui->InitFromGameManager = false;
    loading = &Create("Loading");
    loading->SetActive(false);
    ui->Loading = loading;
    bar = Create("Bar").AddComponent<engine::Image>();
    bar->SetFillAmount(0);
    ui->LoadingSlider = bar;
  }
  // Sets the two values the level flow works from: the activity being played and the highest one
  // unlocked. Tests call it before the step they check.
  void SetLevels(int activity, int unlock) {
    prefs->SetInt("Activity", activity);
    prefs->SetInt("UnlockLevel", unlock);
  }
  // True as soon as a load has been counted, also when it happened earlier. False if the limit of
  // 20 is reached first.
  bool GameplayLoaded() {
    return RunUntil(20, [&] { return gameplayLoads > 0; });
  }

  engine::PreferenceStore* prefs = nullptr;
  UIManager* ui = nullptr;
  engine::GameObject* loading = nullptr;
  engine::Image* bar = nullptr;
  int gameplayLoads = 0;
};

TEST_F(UiLevelFlowTest, NextMovesToTheFollowingActivityAndLoadsGameplay) {
  SetLevels(3, 3);
  ui->Next();
  EXPECT_EQ(prefs->GetInt("Activity"), 4);
  EXPECT_TRUE(loading->ActiveSelf());
  ASSERT_TRUE(ui->operation);
  EXPECT_TRUE(GameplayLoaded());
}

// The activity after 4 would be 5, which is outside the five levels, so a number from 0 to 4 is
// drawn instead.
TEST_F(UiLevelFlowTest, NextFromTheLastActivityPicksARandomOne) {
  // One draw could land in range by luck, so it is repeated twenty times. The stored activity is
  // put back to 4 each round because Next has overwritten it.
  for (int round = 0; round < 20; ++round) {
    SetLevels(4, 4);
    ui->Next();
    const int chosen = prefs->GetInt("Activity");
    EXPECT_GE(chosen, 0);
    EXPECT_LT(chosen, 5);
    ASSERT_TRUE(ui->operation);
  }
  EXPECT_TRUE(GameplayLoaded());
}

TEST_F(UiLevelFlowTest, SkipLevelUnlocksAndMovesOn) {
  // The activity is also the highest unlocked one, so skipping raises both from 1 to 2.
  SetLevels(1, 1);
  ui->SkipLevel();
  EXPECT_EQ(prefs->GetInt("UnlockLevel"), 2);
  EXPECT_EQ(prefs->GetInt("Activity"), 2);
  EXPECT_TRUE(GameplayLoaded());
}

TEST_F(UiLevelFlowTest, SkipLevelBehindTheUnlockOnlyMovesOn) {
  // Activity 1 lies below the unlocked 3. Skipping moves the activity to 2 but must leave the
  // unlock at 3, since lowering it would take progress away.
  SetLevels(1, 3);
  ui->SkipLevel();
  EXPECT_EQ(prefs->GetInt("UnlockLevel"), 3);
  EXPECT_EQ(prefs->GetInt("Activity"), 2);
}

TEST_F(UiLevelFlowTest, LoadingBarFillsWhileTheSceneLoads) {
  // A paused game has time scale 0. LoadScene has to set it back to 1, otherwise the next scene
  // would begin paused.
  engine::Time::SetTimeScale(0);
  ui->LoadScene("Gameplay");
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  // A copy of the shared pointer keeps the operation alive after the load has replaced the scene
  // and with it the HUD that held the other one.
  const std::shared_ptr<engine::AsyncOperation> operation = ui->operation;
  ASSERT_TRUE(operation);
  // The bar belongs to the scene being replaced. The Ref tests false once the image is destroyed,
  // where the plain pointer would dangle.
  engine::Ref<engine::Image> shownBar(bar);
  std::vector<float> fills;
  // The limit of 20 frames ends the loop even if the load never finishes, and the check after it
  // then fails.
  for (int frame = 0; frame < 20 && !operation->IsDone(); ++frame) {
    RunFrames(1);
    if (shownBar) fills.push_back(shownBar->fillAmount);
  }
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(gameplayLoads, 1);
  ASSERT_FALSE(fills.empty());
  // Equal neighbours count as sorted, so the bar may stand still for a frame but may not go back.
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
}

TEST_F(UiLevelFlowTest, UnknownSceneLeavesTheSceneRunning) {
  ui->LoadScene("NoSuchScene");
  RunFrames(3);
  EXPECT_EQ(gameplayLoads, 0);
  // An unregistered name leaves no operation behind, so an empty pointer tells a caller that
  // nothing is loading.
  EXPECT_FALSE(ui->operation);
}

TEST_F(UiLevelFlowTest, MissionCompleteShowsTheRewardAndUnlocks) {
  SetLevels(2, 2);
  auto& panel = Create("Complete");
  panel.SetActive(false);
  ui->MissionCompletePanel = &panel;
  ui->MissionRewardTxt = Create("Reward").AddComponent<engine::Text>();
  ui->MissionComplete(250);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(ui->MissionRewardTxt->text, "X250");
  EXPECT_TRUE(ui->isFocus);
  // Activity 2 was the highest unlocked one, so completing it opens 3. Focus is on as well, which
  // keeps the player from acting behind the panel.
  EXPECT_EQ(prefs->GetInt("UnlockLevel"), 3);
}

}  // namespace
