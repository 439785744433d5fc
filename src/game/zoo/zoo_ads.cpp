/*
 * Passes ad requests on to GuardedAds with the caller's log line, and resets the forced-ad timer
 * if a WatchAdController instance exists, doing nothing otherwise.
 */
#include "game/zoo/zoo_ads.h"

#include <string>

#include "game/ads/guarded_ads.h"
#include "game/ads/watch_ad_controller.h"

namespace game {

void ZooAds::RestartForcedAdTimer() {
  if (WatchAdController* timer = WatchAdController::Instance()) timer->ResetTimer();
}

void ZooAds::RequestInterstitial(std::string_view failureLine) {
  GuardedAds::Interstitial(failureLine);
}

void ZooAds::RequestRewarded(std::string_view failureLine) {
  GuardedAds::Rewarded(failureLine);
}

}  // namespace game
