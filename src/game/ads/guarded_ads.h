// Calls into the ad facade, analytics and the store that never fail outward:
// a missing facade or any error in it is one log line, the caller's own
// ("Ads Error", "No Ads", "no ads", "Analytic Error"). Rewarded requests pass
// no reward: the caller grants its reward itself.
#pragma once

#include <string_view>

namespace game {

struct GuardedAds {
  static void Interstitial(std::string_view failureLine);
  static void Rewarded(std::string_view failureLine);
  static void Rating(std::string_view failureLine = "Ads Error");
  static void MoreGames(std::string_view failureLine = "Ads Error");
  // The analytics screen call; a failure writes "Analytic Error".
  static void Analytic(std::string_view screen);
};

}  // namespace game
