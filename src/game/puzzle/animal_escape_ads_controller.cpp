/*
 * Wraps ad, rating and analytics calls so that an exception ends in a log line and does not reach
 * the caller. Facade turns a missing ad object into a throw, which lets absence and failure share
 * one catch. The stored rewarded flag links AdsRewarded, which sets it, to Ads, which consumes it.
 */
#include "game/puzzle/animal_escape_ads_controller.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/ads/adds_calling.h"
#include "game/ads/bk_analytics.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game::puzzle {

namespace {

AddsCalling& Facade() {
  AddsCalling* ads = AddsCalling::Instance();
  if (!ads) throw std::runtime_error("no ad facade in the scene");
  return *ads;
}

}  // namespace

void AnimalEscapeAdsController::Awake() {
  if (!instance_) instance_ = this;
}

void AnimalEscapeAdsController::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

void AnimalEscapeAdsController::Ads() {
  try {
    if (Store().GetInt(keys::kRewardedPlayed) == 1) {
      Store().SetInt(keys::kRewardedPlayed, 0);
      return;
    }
    Facade().ShowAds();
  } catch (...) {
    engine::Log::Info("No Ads");
  }
}

bool AnimalEscapeAdsController::AdsRewarded() {
  try {
    // Both writes come before the facade call, so they stay in place even when the request throws
    // and false is returned.
    Store().SetInt(keys::kLevelsPlayedBeforeAds, 0);
    Store().SetInt(keys::kRewardedPlayed, 1);
    engine::Log::Info("AnimalEscape adsRewarded");
    Facade().ShowRewardedAds();
    return true;
  } catch (...) {
    engine::Log::Info("no ads");
    return false;
  }
}

void AnimalEscapeAdsController::RateUs() {
  try {
    Facade().ShowRating();
  } catch (...) {
    engine::Log::Info("No Ads");
  }
}

void AnimalEscapeAdsController::GoogleAnalytic(const std::string& Msg) {
  try {
    BKAnalytics::LogScreen(Msg);
  } catch (...) {
    engine::Log::Info("Analytic Error");
  }
}

}  // namespace game::puzzle
