// The ad facade's pacing and fallbacks, played over the local ad network.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/services/app_lifecycle.h"
#include "engine/services/modal_dialogs.h"
#include "game/core/pref_keys.h"

namespace {

using engine::AdUnitState;
using game::AddIds;
using game::Adds;

// Each test drives the ad facade against a simulated ad network and reads back the state, show
// count or load count of each unit. The usual path is to build the scene objects, wait until the
// units are loaded, make a request, run a frame so the request takes effect, then inspect the
// unit. Waiting for loads first means a missing ad is down to the facade's own rules and not an
// empty network. Repeated requests must also wait for the previous full-screen ad to close.
class AdPacingTest : public ads_testing::AdsTest {};

// Requests 1, 3 and 5 show and 2 and 4 are skipped, hence "S-S-S". Every unit is loaded before
// each request, so a dash can only come from the pacing.
TEST_F(AdPacingTest, UnderP50OnlyOddInterstitialRequestsShow) {
  BuildAds();
  adds->SetAdsPercentage("50");
  std::string pattern;
  for (int request = 1; request <= 5; ++request) {
    ASSERT_TRUE(WaitAllLoaded()) << request;
    calling->ShowAds();
    RunFrames(1);
    bool shown = StateOf(AddIds::AppLovinInterstitialId) == AdUnitState::Showing;
    pattern += shown ? 'S' : '-';
    ASSERT_TRUE(WaitNothingShown());
  }
  EXPECT_EQ(pattern, "S-S-S");
  // Requesting an interstitial leaves this preference at 1. The app-open tests below set it by
  // hand to stand for a player who has already got that far.
  EXPECT_EQ(prefs.GetInt(game::keys::kShowAds), 1);
}

// No percentage is set here, so this also pins the default, which is P100.
TEST_F(AdPacingTest, UnderP100EveryRequestTries) {
  BuildAds();
  for (int request = 1; request <= 3; ++request) {
    ASSERT_TRUE(WaitAllLoaded());
    calling->ShowAds();
    RunFrames(1);
    EXPECT_EQ(StateOf(AddIds::AppLovinInterstitialId), AdUnitState::Showing) << request;
    ASSERT_TRUE(WaitNothingShown());
  }
}

TEST_F(AdPacingTest, AnInterstitialRequestWithOnlyARewardedAdReadyShowsTheRewardedAd) {
  AddIds::AppLovinInterstitialId = "";  // a unit that never loads
  BuildAds();
  // WaitAllLoaded would time out here, because it also needs the interstitial that never loads.
  ASSERT_TRUE(RunUntil(900, [this] { return manager->IsRewardedLoaded(); }));
  calling->ShowAds();
  RunFrames(1);
  EXPECT_EQ(StateOf(AddIds::AppLovinRVId), AdUnitState::Showing);
}

// The first call finds nothing loaded, so its reward stays waiting. The second call passes no
// reward and must not overwrite it: the ad it shows pays the first reward once and leaves the slot
// empty.
TEST_F(AdPacingTest, AnEmptyRewardLeavesTheEarlierOneWaiting) {
  BuildAds();
  int first = 0;
  calling->ShowRewardedAds([&first] { ++first; });  // nothing ready yet: a loading cycle
  ASSERT_TRUE(WaitAllLoaded());
  calling->ShowRewardedAds();
  RunFrames(1);
  ASSERT_EQ(StateOf(AddIds::AppLovinRVId), AdUnitState::Showing);
  ASSERT_TRUE(WaitNothingShown());
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(game::AddsCalling::Reward.Empty());
}

// The reward is queued while nothing is loaded, and the ad shown afterwards is an interstitial,
// not a rewarded one. Closing it must still pay the waiting reward, exactly once.
TEST_F(AdPacingTest, ClosingANormalInterstitialRunsAWaitingReward) {
  BuildAds();
  int rewarded = 0;
  calling->ShowRewardedAds([&rewarded] { ++rewarded; });
  ASSERT_TRUE(WaitAllLoaded());
  calling->ShowAds();
  RunFrames(1);
  ASSERT_EQ(StateOf(AddIds::AppLovinInterstitialId), AdUnitState::Showing);
  ASSERT_TRUE(WaitNothingShown());
  RunFrames(2);
  EXPECT_EQ(rewarded, 1);
}

// The resumes come at 0 s and 0.1 s. Subscribers hear both, so the list is one pause and two
// resumes, but only one ad may show. The shows of both app-open units are added up because either
// may serve the request.
TEST_F(AdPacingTest, TwoResumesWithinAQuarterSecondShowAtMostOneAppOpenAd) {
  prefs.SetInt(game::keys::kShowAds, 1);
  BuildAds();
  ASSERT_TRUE(WaitAllLoaded());
  auto& lifecycle = world.System<engine::AppLifecycle>();
  std::vector<bool> told;
  game::AddsCalling::SubscribeGamePaused({&told, [&told](bool p) { told.push_back(p); }});
  lifecycle.SetPaused(true);
  lifecycle.SetPaused(false);
  RunSeconds(0.1f);
  lifecycle.SetPaused(false);
  RunSeconds(0.5f);
  int shows = Shows(AddIds::AppLovinAOId) + Shows(AddIds::AppLovinAOIntId);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(told, (std::vector<bool>{true, false, false}));
}

// The preference store starts fresh, so the first-interstitial flag is unset. Everything is
// loaded, which leaves that flag as the reason for showing nothing.
TEST_F(AdPacingTest, NoAppOpenAdBeforeTheFirstInterstitialRequestEver) {
  BuildAds();
  ASSERT_TRUE(WaitAllLoaded());
  calling->ShowAppOpenAd(true);
  RunFrames(1);
  EXPECT_FALSE(network().IsShowingFullScreen());
}

TEST_F(AdPacingTest, AnAppOpenRequestWithNothingLoadedOffersRatingOnlyAfterTheFirstScene) {
  prefs.SetInt(game::keys::kShowAds, 1);
  auto build = [](engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Ads");
    root.AddComponent<game::AddsCalling>();
    root.AddComponent<game::AppLovinAdsManager>();
    root.AddComponent<game::PopupView>();
  };
  world.Scenes().Register("Splash", build, {.loadFrames = 0});
  world.Scenes().Register("Menu", build, {.loadFrames = 0});
  auto& dialogs = world.System<engine::ModalDialogs>();
  world.Scenes().LoadScene("Splash");
  RunFrames(2);
  // The instance is fetched again after each scene load, because every scene builds its own facade
  // object.
  game::AddsCalling::Instance()->ShowAppOpenAd(true);
  EXPECT_FALSE(dialogs.IsOpen());
  world.Scenes().LoadScene("Menu");
  RunFrames(2);
  game::AddsCalling::Instance()->ShowAppOpenAd(true);
  EXPECT_EQ(dialogs.OpenTitle(), "Like this game?");
}

// Only the exact text "50" selects P50; a trailing space is enough to fall back to P100. For the
// status, "yess" and the empty text count as No, while "YES" shows that case does not matter. The
// last step checks that a loaded interstitial is withheld once ads are disabled.
TEST_F(AdPacingTest, SwitchTextsAreReadStrictly) {
  BuildAds();
  struct Case {
    const char* text;
    Adds::AdsPercentage percentage;
  };
  for (Case c : {Case{"50", Adds::AdsPercentage::P50}, Case{"50 ", Adds::AdsPercentage::P100},
                 Case{"", Adds::AdsPercentage::P100}, Case{"100", Adds::AdsPercentage::P100}}) {
    adds->SetAdsPercentage(c.text);
    EXPECT_EQ(adds->Ads, c.percentage) << '"' << c.text << '"';
  }
  for (const char* on : {"no", "", "yess"}) {
    adds->SetAdsStatus(on);
    EXPECT_EQ(adds->DisableAds, Adds::Status::No) << on;
  }
  adds->SetAdsStatus("YES");
  EXPECT_EQ(adds->DisableAds, Adds::Status::Yes);
  ASSERT_TRUE(WaitAllLoaded());
  calling->ShowAds();
  RunFrames(1);
  EXPECT_FALSE(network().IsShowingFullScreen());
}

TEST_F(AdPacingTest, BannerWidthFollowsTheDeviceAndStyleNoneNeverAsks) {
  engine::DeviceFacts::Current().tablet = true;
  BuildAds();
  ASSERT_TRUE(RunUntil(600, [this] { return manager->UnitsSetUp(); }));
  calling->ShowBanner();
  EXPECT_FALSE(network().Unit(AddIds::AppLovinBannerId).viewCreated) << "style None";
  adds->Banner = Adds::BannerType::TopBanner;
  calling->ShowBanner();
  // The extra 0.1 s leaves room for the network's one-second load.
  RunSeconds(1.1f);
  EXPECT_EQ(network().Unit(AddIds::AppLovinBannerId).viewWidth, 468);
  EXPECT_TRUE(manager->IsBannerLoaded);
  EXPECT_NE(world.Find("AdBanner"), nullptr);
}

TEST_F(AdPacingTest, WithNoConfigurationAddressTheServiceStartsThreeSecondsAfterTheFirstFrame) {
  engine::GameObject& root = Create("Ads");
  manager = root.AddComponent<game::AppLovinAdsManager>();
  manager->ShowDebug = true;
  engine::LogCapture log;
  RunSeconds(2.9f);
  EXPECT_FALSE(log.Contains("Initializing"));
  RunSeconds(0.2f);
  EXPECT_TRUE(log.Contains("Initializing"));
}

TEST_F(AdPacingTest, TwoLoadRequestsWithinASecondLoadEachMissingUnitOnce) {
  ConfigureNetwork(0.0f);
  BuildAds();
  ASSERT_TRUE(RunUntil(600, [this] { return manager->UnitsSetUp(); }));
  // Lets the start-up loading cycle pass, so that its loads are already in the count taken next.
  RunSeconds(1.5f);
  int before = network().Unit(AddIds::AppLovinInterstitialId).loads;
  manager->LoadAds();
  RunSeconds(0.5f);
  manager->LoadAds();
  RunSeconds(0.9f);
  EXPECT_EQ(network().Unit(AddIds::AppLovinInterstitialId).loads, before);
  RunSeconds(0.2f);
  for (const std::string* id : {&AddIds::AppLovinInterstitialId, &AddIds::AppLovinRVId,
                                &AddIds::AppLovinAOId, &AddIds::AppLovinAOIntId})
    EXPECT_EQ(network().Unit(*id).loads, before + 1) << *id;
}

TEST_F(AdPacingTest, TheSdkKeyAppearsInNoLogLine) {
  const std::string key(43, 'K');
  // The stored key is longer than the text searched for, so a log line holding only its first half
  // would be caught too.
  engine::ServiceSettings::Set("applovin.sdk_key", key + std::string(43, 'q'));
  engine::LogCapture log;
  BuildAds();
  manager->ShowDebug = true;
  ASSERT_TRUE(WaitAllLoaded());
  manager->OpenDebugger();
  calling->ShowAds();
  RunSeconds(3);
  // Proves that the manager did log; with an empty log the loop below would pass without checking
  // a thing.
  ASSERT_TRUE(log.Contains("Initializing"));
  for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}

}  // namespace
