// AnimalEscapeAdsController: the puzzle's ad and analytics wrapper. A rewarded
// ad (the skip button) suppresses exactly the next interstitial; every call
// swallows failures and logs one short line.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game::puzzle {

class AnimalEscapeAdsController : public engine::Component {
 public:
  static AnimalEscapeAdsController* Instance() { return instance_.Get(); }

  // Interstitial request, unless a rewarded ad was requested last.
  static void Ads();
  // Rewarded request with no reward callback; false when no ad could be asked for.
  static bool AdsRewarded();
  static void RateUs();
  static void GoogleAnalytic(const std::string& Msg);

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<AnimalEscapeAdsController> instance_;
};

}  // namespace game::puzzle
