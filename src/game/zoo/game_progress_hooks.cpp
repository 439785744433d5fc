// GameProgressManager's calls into the camera rig, the adoption data, the
// care activities and the ad facade.
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/care/enclosure_cleaning.h"
#include "game/care/random_task_assigner.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/player/camera_manager.h"
#include "game/zoo/chapter.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/zoo_ads.h"

namespace game {

// Initialize calls this last among its scene changes to the view; without a CameraManager it has
// no effect.
void GameProgressManager::CameraResetBehindPlayer() {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
}

// Called at start by checkActivateQuests and again whenever a chapter completes, so Initialize on
// RTA can run several times in a session.
void GameProgressManager::InitializeRandomTasks() {
  if (RTA) RTA->Initialize();
}

// The enclosure chosen by setCurrentcleaningIndex; an index past the list is
// scene data gone wrong and cleans nothing.
void GameProgressManager::StartCleaning() {
  game::AnimalEnlosureObjects* enclosure = engine::ObjectAt(AnimalEnlosureObjects, currentCleaningIndex);
  EnclosureCleaning* cleaning = enclosure && enclosure->EnclosureCleaningStation
                                    ? enclosure->EnclosureCleaningStation->GetComponentInChildren<EnclosureCleaning>(true)
                                    : nullptr;
  // Three cases end here: no enclosure at the index, no cleaning station on it, or no
  // EnclosureCleaning under that station.
  if (!cleaning) {
    engine::Log::Warning("GameProgressManager: no cleaning at enclosure " + std::to_string(currentCleaningIndex));
    return;
  }
  cleaning->StartCleaning();
}

// Uses the first animal of the current chapter's enclosure. If any link is missing, or
// currentChapter is past the last chapter, the image keeps its earlier sprite.
void GameProgressManager::ShowChapterAnimalPicture() {
  Chapter* chapter = engine::ObjectAt(Chapters, currentChapter);
  if (!AnimalImage || !chapter || !chapter->AnimalEnclosure || !chapter->AnimalEnclosure->AnimalsDataManager) return;
  const auto& animals = chapter->AnimalEnclosure->AnimalsDataManager->Animals;
  if (!animals.empty() && animals.front()) AnimalImage->sprite = animals.front()->Pic;
}

void GameProgressManager::Ads() {
  // PlayAd is false while Initialize runs, so events fired during setup neither request an ad nor
  // restart the timer.
  if (!PlayAd) return;
  engine::Log::Info("GPM ads");
  ZooAds::RestartForcedAdTimer();
  ZooAds::RequestInterstitial("No Ads");
}

// DoubleReward calls this and goes on without waiting for a result, whether or not PlayAd let the
// request through.
void GameProgressManager::AdsRewarded() {
  if (!PlayAd) return;
  engine::Log::Info("GPM adsRewarded");
  ZooAds::RestartForcedAdTimer();
  ZooAds::RequestRewarded("no ads");
}

}  // namespace game
