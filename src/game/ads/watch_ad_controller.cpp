/*
 * Counts down by frame time and asks AddsCalling for an ad when the time runs out. Start and both
 * ad methods refill the same timer, so any request made here postpones the next forced one.
 */
#include "game/ads/watch_ad_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/ads/adds_calling.h"

namespace game {

void WatchAdController::Awake() { ClaimInstance(this); }

void WatchAdController::Start() { AdTimer = ForceAdTime; }

void WatchAdController::Update() {
  AdTimer -= engine::Time::DeltaTime();
  // The text is rounded to the nearest second: at 4.6 seconds left it reads 5, and the panel is
  // already up because 4.6 is below 5.
  if (m_TimerTxt)
    m_TimerTxt->text = "Advertising Will Show in " +
                       std::to_string(static_cast<long>(std::lround(AdTimer))) + " Seconds";
  if (TimerPanel) TimerPanel->SetActive(AdTimer < 5);
  if (AdTimer <= 0) ShowAd();
}

void WatchAdController::ShowAd() {
  // Reset before the request, so a throw or an absent AddsCalling still begins a full countdown
  // instead of a new attempt every frame.
  ResetTimer();
  engine::Log::Info("TimerAd Ads");
  try {
    if (AddsCalling* calling = AddsCalling::Instance()) calling->ShowAds();
  } catch (...) {
  }
}

void WatchAdController::RewardedAds() {
  ResetTimer();
  engine::Log::Info("Timer AdsRewarded");
  try {
    if (AddsCalling* calling = AddsCalling::Instance()) calling->ShowRewardedAds();
  } catch (...) {
  }
}

}  // namespace game
