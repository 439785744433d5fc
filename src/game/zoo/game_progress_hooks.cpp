// GameProgressManager's calls into the camera rig, the adoption data and the
// ad facade.
#include "engine/core/log.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/zoo_ads.h"

namespace game {

void GameProgressManager::CameraResetBehindPlayer() {}

// Random rewarded tasks are not part of this zoo yet; nothing to arm.
void GameProgressManager::InitializeRandomTasks() {}

void GameProgressManager::ShowChapterAnimalPicture() {}

void GameProgressManager::Ads() {
  if (!PlayAd) return;
  engine::Log::Info("GPM ads");
  ZooAds::RestartForcedAdTimer();
  ZooAds::RequestInterstitial("No Ads");
}

void GameProgressManager::AdsRewarded() {
  if (!PlayAd) return;
  engine::Log::Info("GPM adsRewarded");
  ZooAds::RestartForcedAdTimer();
  ZooAds::RequestRewarded("no ads");
}

}  // namespace game
