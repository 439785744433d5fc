// GameProgressManager's calls into the camera rig, the adoption data and the
// ad facade.
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/player/camera_manager.h"
#include "game/zoo/chapter.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/zoo_ads.h"

namespace game {

void GameProgressManager::CameraResetBehindPlayer() {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
}

// Random rewarded tasks are not part of this zoo yet; nothing to arm.
void GameProgressManager::InitializeRandomTasks() {}

void GameProgressManager::ShowChapterAnimalPicture() {
  Chapter* chapter = engine::ObjectAt(Chapters, currentChapter);
  if (!AnimalImage || !chapter || !chapter->AnimalEnclosure || !chapter->AnimalEnclosure->AnimalsDataManager) return;
  const auto& animals = chapter->AnimalEnclosure->AnimalsDataManager->Animals;
  if (!animals.empty() && animals.front()) AnimalImage->sprite = animals.front()->Pic;
}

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
