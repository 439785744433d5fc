// The zoo's calls into the ad facade: restart the forced-ad timer, then ask
// for an ad inside a catch-all; any failure is one short log line. Rewarded
// requests pass no callback: the caller grants its reward itself.
#pragma once

#include <string_view>

namespace game {

struct ZooAds {
  static void RestartForcedAdTimer();
  static void RequestInterstitial(std::string_view failureLine);
  static void RequestRewarded(std::string_view failureLine);
};

}  // namespace game
