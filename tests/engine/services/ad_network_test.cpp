// The local ad network: initialisation, loads after their latency, seeded
// no-fills, the full-screen panel with its countdown, rewards, banners and
// the debugger's view of every unit.
#include "engine/services/ad_network.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"

namespace {

using engine::AdFormat;
using engine::AdInfo;
using engine::AdNetwork;
using engine::AdUnitState;

// Runs the ad network in a simulated world where time moves only through RunSeconds and RunFrames.
// A test usually gets a configured, initialised network from Network(), subscribes with Record()
// for one ad format, and then compares the shared log with the exact order of events it expects.
// Record has to come before the step whose events matter, and some tests clear the log after
// loading so that only the showing remains.
class AdNetworkTest : public testing_support::WorldTest {
 protected:
  // Gives back a network that has finished initialising. The fixed latencies are what the waits in
  // the tests are built on: 1.1 seconds cover one load, 3.1 seconds a whole rewarded ad. With
  // closeWhenDone false the panel stays up until something closes it.
  AdNetwork& Network(float fillRate = 1.0f, bool closeWhenDone = true) {
    AdNetwork& network = world.System<AdNetwork>();
    engine::AdNetworkSettings settings;
    settings.initializeSeconds = 0.5f;
    settings.loadSeconds = 1.0f;
    settings.fillRate = fillRate;
    settings.seed = 7;
    settings.fullScreenSeconds = 2;
    settings.rewardedSeconds = 3;
    settings.closeWhenDone = closeWhenDone;
    // With a single house ad the title on the panel is known in advance.
    settings.houseAds = {{"Dinosaur Park", "Ride the dinosaurs!"}};
    network.Configure(settings);
    network.SetSdkKey("key");
    network.Initialize();
    // Just over the 0.5 seconds of initializeSeconds, so the network is ready on return.
    RunSeconds(0.6f);
    return network;
  }
  std::vector<std::string> log;
  // Turns each event of one format into a line of text in log. Events of other formats are not
  // recorded, and failures to load carry their code, as in "failed rv 204".
  void Record(AdNetwork& n, AdFormat f) {
    auto& ev = n.Events(f);
    ev.loaded.Add({this, [this](const AdInfo& i) { log.push_back("loaded " + i.unitId); }});
    ev.loadFailed.Add({this, [this](const std::string& id, const engine::AdError& e) {
                         log.push_back("failed " + id + " " + std::to_string(e.code));
                       }});
    ev.displayed.Add({this, [this](const AdInfo& i) { log.push_back("displayed " + i.unitId); }});
    ev.displayFailed.Add({this, [this](const AdInfo& i, const engine::AdError&) {
                            log.push_back("display failed " + i.unitId);
                          }});
    ev.hidden.Add({this, [this](const AdInfo& i) { log.push_back("hidden " + i.unitId); }});
    ev.rewardReceived.Add({this, [this](const AdInfo& i, const engine::AdReward&) {
                             log.push_back("reward " + i.unitId);
                           }});
  }
};

// Uses the default settings, not those of Network(). The first Initialize has no key and must lead
// to nothing even after a second; the second one has to finish between 0.3 and 0.6 seconds and
// report once.
TEST_F(AdNetworkTest, InitialisesOnlyWithAKeyAfterItsLatency) {
  AdNetwork& network = world.System<AdNetwork>();
  int reports = 0;
  network.initialized.Add({&reports, [&reports] { ++reports; }});
  network.Initialize();
  RunSeconds(1);
  EXPECT_EQ(reports, 0);
  network.SetSdkKey("k");
  network.Initialize();
  RunSeconds(0.3f);
  EXPECT_FALSE(network.IsInitialized());
  RunSeconds(0.3f);
  EXPECT_TRUE(network.IsInitialized());
  EXPECT_EQ(reports, 1);
}

TEST_F(AdNetworkTest, AUnitIsReadyOnlyAfterItsLoadLatency) {
  AdNetwork& network = Network();
  Record(network, AdFormat::Interstitial);
  network.LoadAd(AdFormat::Interstitial, "inter");
  network.LoadAd(AdFormat::Interstitial, "inter");  // a second ask while loading changes nothing
  RunSeconds(0.9f);
  EXPECT_FALSE(network.IsReady("inter"));
  // Brings the wait to 1.1 seconds, past the load time of 1.0. Had the second LoadAd started the
  // load anew or counted as another, the single "loaded" line or the count of 1 below would fail.
  RunSeconds(0.2f);
  EXPECT_TRUE(network.IsReady("inter"));
  EXPECT_EQ(network.Unit("inter").loads, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded inter"}));
}

TEST_F(AdNetworkTest, NoFillIsReportedAndSeededRatesRepeat) {
  // A fill rate of zero makes each load fail, whatever the seed.
  AdNetwork& empty = Network(0.0f);
  Record(empty, AdFormat::Rewarded);
  empty.LoadAd(AdFormat::Rewarded, "rv");
  RunSeconds(1.1f);
  EXPECT_FALSE(empty.IsReady("rv"));
  EXPECT_EQ(log, (std::vector<std::string>{"failed rv 204"}));

  // Loads the same unit twelve times and writes 1 for a fill and 0 for none. Both runs use the
  // same network, so equal patterns also require Configure to start the random sequence again from
  // the seed.
  auto fills = [this](std::uint32_t seed) {
    AdNetwork& n = world.System<AdNetwork>();
    engine::AdNetworkSettings s = n.Settings();
    s.fillRate = 0.5f;
    s.seed = seed;
    n.Configure(s);
    std::string pattern;
    for (int i = 0; i < 12; ++i) {
      n.LoadAd(AdFormat::Rewarded, "rv");
      RunSeconds(1.1f);
      pattern += n.IsReady("rv") ? '1' : '0';
      // A unit that is ready would stay ready, so it is shown and closed to use up the ad before
      // the next load.
      if (n.IsReady("rv")) {
        n.ShowAd("rv");
        n.CloseShownAd();
        RunFrames(1);
      }
    }
    return pattern;
  };
  std::string first = fills(42);
  EXPECT_EQ(first, fills(42));
  // Guards against a pattern of one kind only, which would repeat for any seed and prove nothing.
  EXPECT_NE(first.find('1'), std::string::npos);
  EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(AdNetworkTest, AShownRewardedAdCountsDownRewardsAndClosesItself) {
  AdNetwork& network = Network();
  Record(network, AdFormat::Rewarded);
  network.LoadAd(AdFormat::Rewarded, "rv");
  RunSeconds(1.1f);
  // Drops the "loaded" line, leaving the events of the showing alone.
  log.clear();
  network.ShowAd("rv");
  RunFrames(1);
  EXPECT_TRUE(network.IsShowingFullScreen());
  engine::GameObject* panel = world.Find("AdFullScreen");
  ASSERT_NE(panel, nullptr);
  auto* title = world.Find("AdTitle")->GetComponent<engine::Text>();
  EXPECT_EQ(title->text, "Dinosaur Park");
  EXPECT_EQ(world.Find("AdCountdown")->GetComponent<engine::Text>()->text, "Reward in 3");
  // Past the 3 rewarded seconds. As closeWhenDone is true, the panel closes with no click, and the
  // reward has to be reported before the hiding.
  RunSeconds(3.1f);
  EXPECT_FALSE(network.IsShowingFullScreen());
  EXPECT_EQ(log, (std::vector<std::string>{"displayed rv", "reward rv", "hidden rv"}));
  // Showing uses up the ad; the unit needs another LoadAd before it can be shown again.
  EXPECT_FALSE(network.IsReady("rv"));
  RunFrames(1);
  EXPECT_EQ(world.Find("AdFullScreen"), nullptr);
}

TEST_F(AdNetworkTest, ClosingARewardedAdEarlyGivesNoReward) {
  // closeWhenDone is off, so the click is what ends the ad, after about 1 of its 3 seconds.
  AdNetwork& network = Network(1.0f, false);
  Record(network, AdFormat::Rewarded);
  network.LoadAd(AdFormat::Rewarded, "rv");
  RunSeconds(1.1f);
  log.clear();
  network.ShowAd("rv");
  RunSeconds(1);
  world.Find("CloseButton")->GetComponent<engine::Button>()->Click();
  RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"displayed rv", "hidden rv"}));
}

TEST_F(AdNetworkTest, ShowingWhatIsNotReadyOrOverAnotherAdFails) {
  AdNetwork& network = Network(1.0f, false);
  Record(network, AdFormat::Interstitial);
  network.LoadAd(AdFormat::Interstitial, "a");
  network.LoadAd(AdFormat::Interstitial, "b");
  // Asked for while "a" is still loading: this gives the first "display failed a" and must not
  // cancel the load.
  network.ShowAd("a");
  RunSeconds(1.1f);
  network.ShowAd("a");
  // "b" is loaded by now, so what makes it fail is that "a" fills the screen.
  network.ShowAd("b");
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"display failed a", "loaded a", "loaded b",
                                           "displayed a", "display failed b"}));
}

TEST_F(AdNetworkTest, BannersShowWhenLoadedAndTheDebuggerListsEveryUnit) {
  AdNetwork& network = Network();
  network.CreateView(AdFormat::Banner, "banner", engine::AdViewPosition::TopCenter);
  network.SetViewWidth("banner", 468);
  network.SetViewExtraParameter("banner", "adaptive_banner", "true");
  // No LoadAd is called for the banner: creating the view starts its load. The wish to show it is
  // remembered, so the banner appears by itself once the load is done.
  network.ShowView("banner");
  RunFrames(1);
  EXPECT_EQ(world.Find("AdBanner"), nullptr);
  RunSeconds(1.1f);
  EXPECT_NE(world.Find("AdBanner"), nullptr);
  EXPECT_EQ(network.Unit("banner").viewWidth, 468);
  EXPECT_EQ(network.ViewExtraParameter("banner", "adaptive_banner"), "true");
  network.HideView("banner");
  // Started only two frames before the text is read, so the debugger must still list it as
  // loading. The hidden banner stays ready, since hiding removes its object from the world but not
  // its ad.
  network.LoadAd(AdFormat::Interstitial, "inter");
  network.ShowMediationDebugger();
  RunFrames(2);
  EXPECT_EQ(world.Find("AdBanner"), nullptr);
  std::string text = world.Find("DebuggerUnits")->GetComponent<engine::Text>()->text;
  EXPECT_NE(text.find("banner  banner  ready"), std::string::npos) << text;
  EXPECT_NE(text.find("interstitial  inter  loading"), std::string::npos) << text;
  // Network() sets the SDK key to the literal "key", so this search finds a leak. No unit name or
  // label in the debugger may contain those letters, or the check fails for the wrong reason.
  EXPECT_EQ(text.find("key"), std::string::npos) << "the key never shows";
}

}  // namespace
