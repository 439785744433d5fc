// The activity manager runs the mission stored under "Activity" and moves the
// stored numbers on; the UI's Next/SkipLevel walk the levels the same way.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "game/scripting/activity.h"
#include "game/scripting/activity_manager.h"
#include "game/scripting/ui_manager.h"
#include "support/world_fixture.h"

namespace {

using game::Activity;
using game::ActivityManager;

// The started list records which activities fired OnInit, in order, by their index in the
// manager's list and not by their level number.
class ActivityChoiceTest : public testing_support::WorldTest {
 protected:
  // Keeps a pointer to an in-memory store, so the tests can set the numbers that the manager reads
  // without touching saved ones.
  void SetUp() override { prefs = &engine::PreferenceStore::OpenInMemory(); }

  // One activity object per level number, in list order.
  ActivityManager& BuildActivities(const std::vector<int>& levels) {
    auto& manager = *Create("Activities").AddComponent<ActivityManager>();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      auto* activity = Create("Activity" + std::to_string(i)).AddComponent<Activity>();
      // The index is captured by value because the listener runs long after the loop variable is
      // gone.
      activity->OnInit.AddListener([this, i] { started.push_back(static_cast<int>(i)); });
      manager.Activity.push_back({levels[i], activity});
    }
    return manager;
  }

  engine::PreferenceStore* prefs = nullptr;
  std::vector<int> started;
};

TEST_F(ActivityChoiceTest, ActivitiesStartSwitchedOff) {
  // With no manager in the world the activity still ends up inactive, so it switches itself off
  // and the manager has to switch the chosen one on.
  auto& activity = *Create("Lonely").AddComponent<Activity>();
  RunFrames(2);
  EXPECT_FALSE(activity.gameObject().ActiveSelf());
}

TEST_F(ActivityChoiceTest, FirstEntryWithTheStoredNumberRuns) {
  engine::LogCapture log;
  // The number is stored before any frame runs, because the manager picks its activity during the
  // first frames.
  prefs->SetInt("Activity", 2);
  // Indexes 2 and 3 both carry level 2. The search stops at the first, so index 3 stays inactive
  // and started holds a single 2.
  auto& manager = BuildActivities({0, 1, 2, 2});
  RunFrames(2);
  ASSERT_EQ(manager.currentActivity.Get(), manager.Activity[2].m_Activity.Get());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(manager.Activity[i].m_Activity->gameObject().ActiveSelf(), i == 2) << i;
  EXPECT_EQ(started, std::vector<int>{2});
  EXPECT_EQ(log.Count("Activity2_Activity_Start"), 1);
}

TEST_F(ActivityChoiceTest, NoMatchRunsNothingAndKeepsTheCurrentActivity) {
  // Nothing is stored under "Activity" in this test, and the entry for level 0 runs.
  auto& manager = BuildActivities({0, 1});
  RunFrames(2);
  ASSERT_EQ(manager.currentActivity.Get(), manager.Activity[0].m_Activity.Get());
  // The list ends at level 1, so 7 finds no entry. The old activity is switched off all the same,
  // while currentActivity goes on pointing at it, so a set pointer does not prove that an activity
  // is running.
  prefs->SetInt("Activity", 7);
  manager.NextActivity();
  EXPECT_FALSE(manager.Activity[0].m_Activity->gameObject().ActiveSelf());
  EXPECT_EQ(manager.currentActivity.Get(), manager.Activity[0].m_Activity.Get());
}

TEST_F(ActivityChoiceTest, StartEventsWaitForTheInitDelay) {
  auto& manager = BuildActivities({0});
  // Set before the first frame, so the wait is in force when the activity is chosen. The checks at
  // 0.9 s and 1.1 s sit on either side of the one second delay.
  manager.Activity[0].m_Activity->OnInitDelayTimer = 1.0f;
  RunSeconds(0.9f);
  EXPECT_TRUE(started.empty());
  RunSeconds(0.2f);
  EXPECT_EQ(started, std::vector<int>{0});
}

TEST_F(ActivityChoiceTest, CompletionShowsTheRewardPanelAfterItsDelay) {
  auto* ui = Create("HUD").AddComponent<game::UIManager>();
  ui->InitFromGameManager = false;
  auto& panel = Create("Complete");
  panel.SetActive(false);
  ui->MissionCompletePanel = &panel;
  ui->MissionRewardTxt = Create("Reward").AddComponent<engine::Text>();
  auto& manager = BuildActivities({0});
  Activity& activity = *manager.Activity[0].m_Activity;
  activity.Cash = 250;
  int completions = 0;
  activity.OnComplete.AddListener([&] { ++completions; });
  // The activity is chosen and switched on first; completing it is only meaningful after that.
  RunFrames(2);
  // The argument is the wait in seconds before the panel: still hidden at 0.9 s, shown by 1.1 s
  // with Cash 250 written as "X250".
  activity.ActivityComplete(1.0f);
  RunSeconds(0.9f);
  EXPECT_FALSE(panel.ActiveSelf());
  RunSeconds(0.2f);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(ui->MissionRewardTxt->text, "X250");
  EXPECT_EQ(completions, 1);
  // Completion does not switch the activity off.
  EXPECT_TRUE(activity.gameObject().ActiveSelf());
}

TEST_F(ActivityChoiceTest, FailureShowsTheFailedPanel) {
  auto* ui = Create("HUD").AddComponent<game::UIManager>();
  auto& panel = Create("Failed");
  panel.SetActive(false);
  ui->MissionFailedPanel = &panel;
  auto& manager = BuildActivities({0});
  int failures = 0;
  manager.Activity[0].m_Activity->OnFailed.AddListener([&] { ++failures; });
  RunFrames(2);
  // Acts on the current activity, so the frames above must have chosen one. The panel, the focus
  // flag and OnFailed are all checked with no frame in between, as failure has no delay here.
  manager.CurrentActivityFailed();
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(ui->isFocus);
  EXPECT_EQ(failures, 1);
}

// One row holds the stored activity number and the unlock number before and after the call.
struct UnlockCase {
  int activity;
  int unlockBefore;
  int unlockAfter;
};

class ActivityUnlockTest : public ActivityChoiceTest,
                           public ::testing::WithParamInterface<UnlockCase> {};

// The unlock number goes up by one only when it equals the stored activity: 1 with 1 gives 2, and
// 0 with 0 gives 1. An older level (0 with 3) or one beyond the unlock (4 with 2) changes nothing.
// The activity number itself stays as it was.
TEST_P(ActivityUnlockTest, UnlockGrowsOnlyFromTheCurrentActivity) {
  const UnlockCase c = GetParam();
  prefs->SetInt("Activity", c.activity);
  prefs->SetInt("UnlockLevel", c.unlockBefore);
  // The manager has no entries and no frame runs, so the result comes from the stored numbers
  // alone.
  auto& manager = *Create("Activities").AddComponent<ActivityManager>();
  manager.NexActivityUnlock();
  EXPECT_EQ(prefs->GetInt("UnlockLevel"), c.unlockAfter);
  EXPECT_EQ(prefs->GetInt("Activity"), c.activity);
}

INSTANTIATE_TEST_SUITE_P(Levels, ActivityUnlockTest,
                         ::testing::Values(UnlockCase{1, 1, 2}, UnlockCase{0, 3, 3},
                                           UnlockCase{4, 2, 2}, UnlockCase{0, 0, 1}));

}  // namespace
