/*
 * Gives gameplay a form of the ad, store and analytics calls that ends in a log line instead of an
 * exception. The four facade calls share Guarded, which finds the facade and passes it to a small
 * lambda; Analytic has its own handler because it needs no facade.
 */
#include "game/ads/guarded_ads.h"

#include <string>

#include "engine/core/log.h"
#include "game/ads/adds_calling.h"
#include "game/ads/bk_analytics.h"

namespace game {

namespace {

template <class Fn>
void Guarded(std::string_view failureLine, Fn&& request) {
  try {
    // The lookup is inside the try, so an exception from Instance gives the same line as one from
    // the request.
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

void GuardedAds::Interstitial(std::string_view failureLine) {
  Guarded(failureLine, [](AddsCalling& ads) { ads.ShowAds(); });
}

void GuardedAds::Rewarded(std::string_view failureLine) {
  Guarded(failureLine, [](AddsCalling& ads) { ads.ShowRewardedAds(); });
}

void GuardedAds::Rating(std::string_view failureLine) {
  Guarded(failureLine, [](AddsCalling& ads) { ads.ShowRating(); });
}

void GuardedAds::MoreGames(std::string_view failureLine) {
  Guarded(failureLine, [](AddsCalling& ads) { ads.MoreGames(); });
}

void GuardedAds::Analytic(std::string_view screen) {
  try {
    BKAnalytics::LogScreen(screen);
  } catch (...) {
    engine::Log::Info("Analytic Error");
  }
}

}  // namespace game
