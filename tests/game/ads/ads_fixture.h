// A world with the ad objects of a scene (switches, facade, mediation manager,
// rating pop-up) over a fast local ad network, a fresh preference store and
// recorded link opening. Run-wide statics start afresh in every test.
#pragma once

#include <string>
#include <vector>

#include "engine/services/ad_network.h"
#include "engine/services/device_facts.h"
#include "engine/services/link_opener.h"
#include "engine/services/service_settings.h"
#include "game/ads/add_ids.h"
#include "game/ads/adds.h"
#include "game/ads/adds_calling.h"
#include "game/ads/ads_provider.h"
#include "game/ads/applovin_ads_manager.h"
#include "game/ads/popup_view.h"
#include "support/game_fixture.h"

namespace ads_testing {

class AdsTest : public testing_support::GameTest {
 protected:
  AdsTest() {
    engine::ServiceSettings::Reset();
    engine::ServiceSettings::LoadFile("/dev/null");  // never the developer's own settings file
    engine::ServiceSettings::Set("ads.config_url", "");
    game::AddIds::LoadDefaults(true);
    game::AdsProvider::Is_JsonLoaded = false;
    game::AddsCalling::Reward.Clear();
    game::AddsCalling::onGamePaused.Clear();
    game::AddsCalling::callCount = 0;
    game::PopupView::internet = true;
    engine::DeviceFacts facts;
    facts.memoryMb = 4096;
    engine::DeviceFacts::Set(facts);
    engine::LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
    ConfigureNetwork(1.0f);
  }
  ~AdsTest() override {
    engine::LinkOpener::SetLauncher({});
    engine::ServiceSettings::Reset();
    engine::DeviceFacts::Reload();
  }

  void ConfigureNetwork(float fillRate) {
    engine::AdNetworkSettings settings = network().Settings();
    settings.initializeSeconds = 0.5f;
    settings.loadSeconds = 1.0f;
    settings.fillRate = fillRate;
    settings.fullScreenSeconds = 2;
    settings.rewardedSeconds = 3;
    settings.closeWhenDone = true;
    network().Configure(settings);
  }

  engine::AdNetwork& network() { return world.System<engine::AdNetwork>(); }

  // The ad objects of one scene; the switches' start-up routine (banner at 7 s,
  // app-open at 9 s) is stopped so tests decide what is asked for.
  void BuildAds(bool withPopup = false) {
    engine::GameObject& root = Create("Ads");
    adds = root.AddComponent<game::Adds>();
    calling = root.AddComponent<game::AddsCalling>();
    manager = root.AddComponent<game::AppLovinAdsManager>();
    if (withPopup) popup = root.AddComponent<game::PopupView>();
    RunFrames(1);
    adds->StopAllRoutines();
  }

  bool WaitAllLoaded(int maxFrames = 900) {
    return RunUntil(maxFrames, [this] {
      return manager->IsInterstitialLoaded() && manager->IsRewardedLoaded() &&
             manager->IsAppOpenAdAvailable() && manager->IsAppOpenIntLoaded();
    });
  }
  bool WaitNothingShown(int maxFrames = 600) {
    return RunUntil(maxFrames, [this] { return !network().IsShowingFullScreen(); });
  }
  engine::AdUnitState StateOf(const std::string& id) { return network().Unit(id).state; }
  int Shows(const std::string& id) { return network().Unit(id).shows; }

  game::Adds* adds = nullptr;
  game::AddsCalling* calling = nullptr;
  game::AppLovinAdsManager* manager = nullptr;
  game::PopupView* popup = nullptr;
  std::vector<std::string> opened;
};

}  // namespace ads_testing
