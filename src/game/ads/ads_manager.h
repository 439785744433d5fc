// AdsManager: failure-proof shortcuts to the ad facade, the analytics call and
// the store page for code that only wants "an ad now". Every call but the
// last two swallows whatever goes wrong.
#pragma once

#include <functional>
#include <string_view>

namespace game {

struct AdsManager {
  static void Interstitial_Ad();
  static void Rewarded_Ad(std::function<void()> reward = {});
  static void Analytics(std::string_view text);
  static void Rate_Us();
  // Always when hasProbility is false, else on half of the calls at random.
  static void ShowNativeRating(bool hasProbility);
  static void MoreGames();
  static bool ProbabilityCheck(float val);
  static void Unload_Resources() {}  // nothing is cached that could be dropped
};

}  // namespace game
