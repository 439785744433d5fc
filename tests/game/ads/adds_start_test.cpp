// The run-wide ad switches: one instance only, and the start-up order of
// banner (7 s) then app-open ad (9 s); plus the facade's small helpers.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/modal_dialogs.h"
#include "game/ads/ads_manager.h"
#include "game/core/pref_keys.h"

namespace {

using game::AddIds;
using game::Adds;

// Checks the start-up schedule of the ad switches and the helpers for timed calls, rating and
// store links. The schedule test builds its own objects, since BuildAds stops the start-up
// routine; the others use BuildAds to keep that routine out of their way.
class AddsStartTest : public ads_testing::AdsTest {};

// The later instance goes together with its game object, and the first one stays registered.
TEST_F(AddsStartTest, ASecondInstanceRemovesItself) {
  auto* first = Create("Adds1").AddComponent<Adds>();
  Create("Adds2").AddComponent<Adds>();
  RunFrames(2);
  EXPECT_EQ(Adds::Instance(), first);
  EXPECT_EQ(world.Find("Adds2"), nullptr);
  EXPECT_EQ(first->DeviceMemoryNeeded(), 2500);
  EXPECT_EQ(first->DeviceMemory(), 4096);
}

TEST_F(AddsStartTest, StartUpShowsTheBannerAtSevenSecondsAndAnAppOpenAdAtNine) {
  // Without this flag the app-open request at nine seconds would be turned down.
  prefs.SetInt(game::keys::kShowAds, 1);
  engine::GameObject& root = Create("Ads");
  adds = root.AddComponent<Adds>();
  adds->Banner = Adds::BannerType::TopBanner;
  calling = root.AddComponent<game::AddsCalling>();
  manager = root.AddComponent<game::AppLovinAdsManager>();
  // The checks fall at 6.9, 7.1, 8.9 and 9.1 s, just before and just after each step.
  RunSeconds(6.9f);
  EXPECT_FALSE(network().Unit(AddIds::AppLovinBannerId).viewCreated);
  RunSeconds(0.2f);
  EXPECT_TRUE(network().Unit(AddIds::AppLovinBannerId).viewCreated);
  EXPECT_EQ(network().Unit(AddIds::AppLovinBannerId).viewWidth, 320) << "a phone";
  RunSeconds(1.8f);
  EXPECT_FALSE(network().IsShowingFullScreen());
  RunSeconds(0.2f);
  EXPECT_EQ(StateOf(AddIds::AppLovinAOId), engine::AdUnitState::Showing);
  EXPECT_TRUE(engine::DeviceFacts::Current().keepScreenOn);
}

TEST_F(AddsStartTest, RunFunctionForDurationRepeatsUntilItsTimeIsUp) {
  BuildAds();
  int calls = 0;
  calling->RunFunctionForDuration([&calls] { ++calls; }, 1.0f, 0.25f);
  // One second at 0.25 s intervals makes four calls; the second after that shows that they stop.
  RunSeconds(2);
  EXPECT_EQ(calls, 4);
}

TEST_F(AddsStartTest, NativeRatingWithProbabilityShowsOnAboutHalfTheCalls) {
  BuildAds(true);
  auto& dialogs = world.System<engine::ModalDialogs>();
  game::AdsManager::ShowNativeRating(false);
  EXPECT_TRUE(dialogs.IsOpen());
  dialogs.Dismiss();
  // A fixed seed makes the draws repeatable. About 100 of 200 are expected, and the bounds leave
  // wide room on either side.
  engine::Random::Seed(3);
  int shown = 0;
  for (int i = 0; i < 200; ++i) {
    game::AdsManager::ShowNativeRating(true);
    if (dialogs.IsOpen()) ++shown;
    // An open dialog must be closed each time, or the next pass would count it again.
    dialogs.Dismiss();
  }
  EXPECT_GT(shown, 60);
  EXPECT_LT(shown, 140);
  EXPECT_FALSE(game::AdsManager::ProbabilityCheck(0));
  EXPECT_TRUE(game::AdsManager::ProbabilityCheck(1.01f));
}

TEST_F(AddsStartTest, RatingAndMoreGamesOpenTheStorePageAndKeepTheGameRunning) {
  engine::ServiceSettings::Set("app.identifier", "com.example.zoo");
  BuildAds();
  engine::Time::SetTimeScale(0);
  calling->ShowRating();
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  // The rating lifts the time scale to 1 only for a while; by 0.6 s the paused value of 0 is back.
  RunSeconds(0.6f);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  calling->MoreGames();
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://play.google.com/store/apps/details?id=com.example.zoo",
                        "https://play.google.com/store/apps/details?id=com.example.zoo"}));
  // The time scale is static, so a 0 left here could freeze later tests.
  engine::Time::SetTimeScale(1);
}

}  // namespace
