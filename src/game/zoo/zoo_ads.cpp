#include "game/zoo/zoo_ads.h"

#include <string>

#include "engine/core/log.h"
#include "game/ads/adds_calling.h"
#include "game/ads/watch_ad_controller.h"

namespace game {

namespace {
// Ad requests never fail outward: a missing facade or any error in it is one
// log line.
template <class Fn>
void Guarded(std::string_view failureLine, Fn&& request) {
  try {
    AddsCalling* ads = AddsCalling::Instance();
    if (!ads) {
      engine::Log::Info(std::string(failureLine));
      return;
    }
    request(*ads);
  } catch (...) {
    engine::Log::Info(std::string(failureLine));
  }
}
}  // namespace

void ZooAds::RestartForcedAdTimer() {
  if (WatchAdController* timer = WatchAdController::Instance()) timer->ResetTimer();
}

void ZooAds::RequestInterstitial(std::string_view failureLine) {
  Guarded(failureLine, [](AddsCalling& ads) { ads.ShowAds(); });
}

void ZooAds::RequestRewarded(std::string_view failureLine) {
  Guarded(failureLine, [](AddsCalling& ads) { ads.ShowRewardedAds(); });
}

}  // namespace game
