// GameManager's scene operations: placing the player, the tutorial flags, the
// full reset, and the ad and analytics hooks that scene events call.
#include <exception>
#include <memory>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/ads/adds_calling.h"
#include "game/ads/bk_analytics.h"
#include "game/session/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/player/camera_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/zoo_ads.h"

namespace game {

namespace {

// Does nothing when no CameraManager exists, so the callers below need no check of their own.
void CameraResetBack() {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
}

}  // namespace

// The camera is reset after the move, so it works from the player's new pose. With no Player the
// reset still runs.
void GameManager::SetPlayerPosition(const engine::Transform& t) {
  if (Player) Player->transform().SetPositionAndRotation(t.Position(), t.Rotation());
  CameraResetBack();
}

// Takes a position only, so a fixed rotation is written and whatever way the player was facing is
// lost.
void GameManager::SetPlayerPosition(engine::Vector3 V3) {
  if (Player) Player->transform().SetPositionAndRotation(V3, {1, 0, 0, 0});
  CameraResetBack();
}

void GameManager::HoverTutComp() { SetHoverboardOnTutPref(); }
void GameManager::SetHoverboardOnTutPref() {
  engine::PreferenceStore::Current().SetInt(keys::kHoverboardOnTut, 1);
}
void GameManager::BoostTutComplete() { SetHoverboardBoostTutPref(); }
void GameManager::SetHoverboardBoostTutPref() {
  engine::PreferenceStore::Current().SetInt(keys::kHoverboardBoostTut, 1);
}

// The controller is moved on to the player. With no Player it is simply dropped, not kept for
// later.
void GameManager::ReplaceAniamtorController(
    std::shared_ptr<const engine::AnimatorController> controller) {
  if (Player) Player->SetController(std::move(controller));
}

// Changes no parent, whatever the name suggests: it only switches Trigger on.
void GameManager::UnChild() { SetActive(Trigger, true); }

// The store is emptied before Restart, so the restarted game cannot read old values. That covers
// every preference, including the tutorial flags written above, and it happens even when no
// UIManager is there to restart.
void GameManager::ResetGame() {
  engine::PreferenceStore::Current().DeleteAll();
  if (UIManager* ui = UIManager::Instance()) ui->Restart();
}

void GameManager::ShowAdds() {
  engine::Log::Info("GM Ads");
  ZooAds::RestartForcedAdTimer();
  engine::Log::Info("ShowingAdd");
  ZooAds::RequestInterstitial("ShowAdds");
}

// Same steps as ShowAdds with a rewarded request. No result comes back, so callers cannot learn
// here whether an ad was shown.
void GameManager::RewardedAds() {
  engine::Log::Info("GM Adsrewarded");
  ZooAds::RestartForcedAdTimer();
  engine::Log::Info("ShowingRewardedVideo");
  ZooAds::RequestRewarded("RewardedAds");
}

void GameManager::RateUs() {
  if (AddsCalling* ads = AddsCalling::Instance()) ads->ShowRating();
}

void GameManager::GoogleAnalytic(const std::string& Msg) {
  // Analytics never fail outward.
  try {
    BKAnalytics::LogScreen(Msg);
  } catch (...) {
    engine::Log::Info("Analytic Error");
  }
}

}  // namespace game
