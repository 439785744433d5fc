/*
 * Turns the enabling and disabling of scene objects into calls on the ad facade. Each call looks
 * the facade up anew, and a missing facade or an exception ends it without effect on the scene.
 */
#include "game/ads/banner_scene_helpers.h"

#include "game/ads/adds.h"
#include "game/ads/adds_calling.h"

namespace game {

namespace {
template <class Fn>
void OnFacade(Fn&& fn) {
  try {
    if (AddsCalling* facade = AddsCalling::Instance()) fn(*facade);
  } catch (...) {
  }
}
// False when there is no Adds instance, so the timeline component then does nothing.
bool BannerIsNone() { return Adds::Instance() && Adds::Instance()->Banner == Adds::BannerType::None; }
}  // namespace

void HideBanner::OnEnable() {
  OnFacade([](AddsCalling& f) { f.HideBanner(); });
}
void HideBanner::OnDisable() {
  OnFacade([](AddsCalling& f) { f.ShowBanner(); });
}

void NativeAdsController::OnEnable() {
  if (!Adds::AdsOff()) OnFacade([](AddsCalling& f) { f.ShowNativeAd(); });
}
void NativeAdsController::OnDisable() {
  if (!Adds::AdsOff()) OnFacade([](AddsCalling& f) { f.HideNativeBanner(); });
}

void TimelineAdsController::OnEnable() {
  if (!Adds::AdsOff() && BannerIsNone()) OnFacade([](AddsCalling& f) { f.ShowBanner(); });
}
void TimelineAdsController::OnDisable() {
  if (!Adds::AdsOff() && BannerIsNone()) OnFacade([](AddsCalling& f) { f.HideBanner(); });
}

}  // namespace game
