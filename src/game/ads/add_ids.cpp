/*
 * Copies settings into static fields, which are shared by all users and need no instance.
 */
#include "game/ads/add_ids.h"

#include "engine/services/service_settings.h"

namespace game {

void AddIds::LoadDefaults(bool force) {
  // Later calls stop here, so values replaced since the first load survive. A forced call
  // overwrites them and puts AdsMissCount back to 1.
  if (loaded_ && !force) return;
  loaded_ = true;
  using engine::ServiceSettings;
  AppLovinInterstitialId = ServiceSettings::Get("applovin.interstitial_id", "5a1e0c3f9b2d4e61");
  AppLovinRVId = ServiceSettings::Get("applovin.rewarded_id", "7c4b2e9d1f0a3b52");
  AppLovinNativeBannerId = ServiceSettings::Get("applovin.native_banner_id", "3e8d5a1c7b9f2e04");
  AppLovinBannerId = ServiceSettings::Get("applovin.banner_id", "9f2a6c0e4d8b1a73");
  AppLovinAOId = ServiceSettings::Get("applovin.app_open_id", "1b7e3d9a5c2f8e46");
  AppLovinAOIntId = ServiceSettings::Get("applovin.app_open_interstitial_id", "6d0c8b4a2e7f1d95");
  JsonLink = ServiceSettings::Get("ads.config_url");
  AdsMissCount = 1;
}

}  // namespace game
