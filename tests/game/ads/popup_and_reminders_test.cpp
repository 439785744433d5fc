// The rating pop-up over two starts, the once-a-run offline notice, reminders
// scheduled when the game loses focus, and the tracking flag.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "engine/services/app_lifecycle.h"
#include "engine/services/modal_dialogs.h"
#include "engine/services/notification_scheduler.h"
#include "game/ads/app_notifications.h"
#include "game/ads/app_tracking.h"
#include "game/core/pref_keys.h"

namespace {

// Runs the view and reminder components frame by frame in the fixture's world and checks what
// reaches the dialogs, the preferences, the opened links and the scheduler. The pop-up cases add a
// view, step time and then read or press the open dialog. Preferences outlive a destroyed view, so
// the flag left by the first start is there for the second. The reminder cases give the scheduler
// its own storage file and a fixed clock before a component exists.
class PopupTest : public ads_testing::AdsTest {
 protected:
  engine::ModalDialogs& dialogs() { return world.System<engine::ModalDialogs>(); }
};

TEST_F(PopupTest, TheRatingPopUpWaitsForTheSecondStart) {
  Create("Popup").AddComponent<game::PopupView>();
  RunSeconds(3.2f);
  EXPECT_FALSE(dialogs().IsOpen());
  EXPECT_EQ(prefs.GetInt(game::keys::kCanShowRate), 1);

  // The next start (a new scene) offers it three seconds in.
  world.Destroy(*world.Find("Popup"));
  RunFrames(1);
  Create("Popup").AddComponent<game::PopupView>();
  RunSeconds(2.8f);
  EXPECT_FALSE(dialogs().IsOpen());
  // With the 2.8 s already run this makes 3.2 s, so the two checks close in on the three-second
  // mark from both sides.
  RunSeconds(0.4f);
  EXPECT_EQ(dialogs().OpenTitle(), "Like this game?");
  EXPECT_EQ(dialogs().OpenText(), "Please take a moment to rate it. Thanks for your support!");
  engine::LogCapture log;
  dialogs().Press("Rate");
  EXPECT_TRUE(log.Contains("Rate Button pressed"));
  ASSERT_EQ(opened.size(), 1u);
  // rfind with start position 0 can match only at index 0, so a result of 0 means the link begins
  // with this prefix.
  EXPECT_EQ(opened[0].rfind("https://play.google.com/store/apps/details?id=", 0), 0u) << opened[0];
}

TEST_F(PopupTest, TheAmazonFlagUsesTheAmazonLink) {
  // The flag is set before the view exists, so it holds whether it is read at start or at the
  // press.
  prefs.SetInt(game::keys::kAmazonAds, 1);
  popup = Create("Popup").AddComponent<game::PopupView>();
  RunFrames(1);
  popup->ShowNativeRating();
  dialogs().Press("Rate");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("amzn://apps/android?p=", 0), 0u) << opened[0];
}

TEST_F(PopupTest, GoingOfflineTwiceShowsTheNoticeOnce) {
  Create("Popup").AddComponent<game::PopupView>();
  RunFrames(1);
  engine::DeviceFacts::Current().internet = false;
  RunFrames(1);
  EXPECT_EQ(dialogs().OpenTitle(), "No Internet!");
  EXPECT_EQ(dialogs().OpenText(), "Please connect to internet and try again.");
  engine::LogCapture log;
  dialogs().Press("OK");
  EXPECT_TRUE(log.Contains("Ok button Clicked"));
  // Coming back online first makes the next loss a new one rather than the same outage going on.
  engine::DeviceFacts::Current().internet = true;
  RunFrames(1);
  engine::DeviceFacts::Current().internet = false;
  RunFrames(5);
  EXPECT_FALSE(dialogs().IsOpen());
}

class RemindersTest : public ads_testing::AdsTest {
 protected:
  RemindersTest() {
    // The process id keeps test processes running side by side off one another's file; a leftover
    // from an earlier process with the same id is removed next.
    path = std::filesystem::temp_directory_path() / ("zk-reminders-" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    scheduler().SetStoragePath(path);
    scheduler().SetWallClock([] { return std::int64_t{1'000'000}; });
  }
  ~RemindersTest() override {
    // The registered asset is reached through a static call and would outlast this test, leaving
    // its messages to the following one.
    game::AppNotifications::Register(nullptr);
    std::filesystem::remove(path);
  }
  engine::NotificationScheduler& scheduler() { return world.System<engine::NotificationScheduler>(); }
  std::filesystem::path path;
};

TEST_F(RemindersTest, LosingFocusWithAnEmptyListSchedulesNothing) {
  Create("Notes").AddComponent<game::BKAppNotifications>();
  RunFrames(1);
  world.System<engine::AppLifecycle>().SetFocused(false);
  EXPECT_TRUE(scheduler().Pending().empty());
}

TEST_F(RemindersTest, LosingFocusSchedulesOneMessageThreeHoursAhead) {
  auto asset = std::make_shared<game::AppNotifications>();
  asset->Notifications = {"The lion is hungry!", "The penguins need a shower!"};
  game::AppNotifications::Register(asset);
  engine::ServiceSettings::Set("app.display_name", "Zoo Keeper");
  auto* notes = Create("Notes").AddComponent<game::BKAppNotifications>();
  RunFrames(1);
  auto& lifecycle = world.System<engine::AppLifecycle>();
  lifecycle.SetFocused(false);
  ASSERT_EQ(scheduler().Pending().size(), 1u);
  const engine::ScheduledNotification& n = scheduler().Pending()[0];
  EXPECT_EQ(n.title, "Zoo Keeper");
  EXPECT_EQ(n.text, notes->LastMessage());
  // The fixed clock makes the due time exact: 1,000,000 + 10,800 = 1,010,800.
  EXPECT_EQ(n.dueUnixSeconds, 1'000'000 + 180 * 60);
  lifecycle.SetFocused(true);
  EXPECT_TRUE(scheduler().IsInitialized());
  EXPECT_EQ(scheduler().Pending().size(), 1u);
}

TEST_F(PopupTest, SetTrackingMakesTheTrackingConditionTrue) {
  auto* handler = Create("Tracking").AddComponent<game::AppTrackingHandler>();
  EXPECT_EQ(prefs.GetInt(game::keys::kTrackingSet), 0);
  handler->SetTracking();
  EXPECT_EQ(prefs.GetInt(game::keys::kTrackingSet), 1);
}

}  // namespace
