/*
 * Passes ad, rating and store requests to the facade, looked up anew for each, and screen names
 * straight to the analytics log, all through one wrapper that catches every exception.
 */
#include "game/ads/ads_manager.h"

#include "engine/core/random.h"
#include "game/ads/adds_calling.h"
#include "game/ads/bk_analytics.h"

namespace game {

namespace {
template <class Fn>
void Quietly(Fn&& fn) {
  try {
    fn();
  } catch (...) {
  }
}
AddsCalling* Facade() { return AddsCalling::Instance(); }
}  // namespace

void AdsManager::Interstitial_Ad() {
  Quietly([] {
    if (auto* f = Facade()) f->ShowAds();
  });
}

void AdsManager::Rewarded_Ad(std::function<void()> reward) {
  // Capturing by reference works because Quietly runs the lambda before it returns; without a
  // facade the reward is dropped uncalled.
  Quietly([&] {
    if (auto* f = Facade()) f->ShowRewardedAds(std::move(reward));
  });
}

void AdsManager::Analytics(std::string_view text) {
  Quietly([&] { BKAnalytics::LogScreen(text); });
}

void AdsManager::Rate_Us() {
  Quietly([] {
    if (auto* f = Facade()) f->ShowRating();
  });
}

void AdsManager::ShowNativeRating(bool hasProbility) {
  Quietly([&] {
    // With false the short circuit draws no random number; with true a draw of 0.3 goes on and one
    // of 0.7 returns.
    if (hasProbility && !ProbabilityCheck(0.5f)) return;
    if (auto* f = Facade()) f->ShowNativeRating();
  });
}

void AdsManager::MoreGames() {
  Quietly([] {
    if (auto* f = Facade()) f->MoreGames();
  });
}

bool AdsManager::ProbabilityCheck(float val) { return engine::Random::Value() < val; }

}  // namespace game
